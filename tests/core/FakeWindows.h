#pragma once

// Stand-ins for the level windows and the recurring timer lists: they join the
// window registry under a form name, implement the interfaces the shared
// helpers call, and record every call.

#include "Database.h"
#include "TextUtil.h"
#include "WindowInterfaces.h"
#include "WindowRegistry.h"

#include <QStringList>
#include <QWidget>
#include <stdexcept>

namespace zerin::test {

// Calls of all fakes in the order they came.
inline QStringList& fakeCallLog()
{
    static QStringList log;
    return log;
}

// A level window: its list of objects is read from the database as the real
// windows read it (BE 3: picture objects; BE 5: its own file objects; the
// others: the objects without a level), and its selection follows the name
// given, else the remembered key, position, or the first item.
class FakeLevelWindow final : public QWidget, public ILevelWindow
{
public:
    explicit FakeLevelWindow(int level, const QString& tag = {}) : m_level(level), m_tag(tag)
    {
        registerWindow(this, QStringLiteral("frmBalance%1").arg(level));
    }

    // The name in the log: "BE2" or "BE2b" with a tag.
    QString logName() const { return QStringLiteral("BE%1").arg(m_level) + m_tag; }

    int textAddressCount() const override { return m_textAddresses; }
    int pictureAddressCount() const override { return m_pictureAddresses; }
    int levelNumber() const override { return m_level; }
    qint32 Startflag() const override { return m_startflag; }
    void setStartflag(qint32 value) override { m_startflag = value; }

    void init_Datei_BE(const QString& strWaehleDatei) override
    {
        fakeCallLog() << logName() + QStringLiteral(": init_Datei_BE(") + strWaehleDatei + u')';
        if (m_fail)
            throw std::runtime_error("Die Liste ist nicht lesbar");
        reload(strWaehleDatei);
    }
    void init_Dateibegriff(qint32 dateiNr) override
    {
        fakeCallLog() << logName() + QStringLiteral(": init_Dateibegriff(%1)").arg(dateiNr);
    }
    void init_Bilder_BE(const QString& strWaehleDatei) override
    {
        fakeCallLog() << logName() + QStringLiteral(": init_Bilder_BE(") + strWaehleDatei + u')';
        reload(strWaehleDatei);
    }
    std::optional<ListItemRef> selectedDatei() const override
    {
        if (m_selected < 0 || m_selected >= m_items.size())
            return std::nullopt;
        return m_items.at(m_selected);
    }

    // Fills the list without logging (the window's load).
    void load() { reload(QString()); }
    void select(const QString& text)
    {
        m_selected = -1;
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).text == text) {
                m_selected = i;
                return;
            }
        }
    }
    void selectNone() { m_selected = -1; }
    QStringList itemTexts() const
    {
        QStringList out;
        for (const ListItemRef& item : m_items)
            out << item.text;
        return out;
    }
    // The next reloads of the file list fail with an error.
    void setFailing(bool fail) { m_fail = fail; }
    void setAddressCounts(int text, int picture)
    {
        m_textAddresses = text;
        m_pictureAddresses = picture;
    }

private:
    void reload(const QString& name)
    {
        const std::optional<ListItemRef> before = selectedDatei();
        const int position = m_selected;
        m_items.clear();
        m_selected = -1;
        QString sql;
        if (m_level == 3)
            sql = QStringLiteral("SELECT BildNr AS Nr, Bild AS Name FROM Bild ORDER BY Bild;");
        else if (m_level == 5)
            sql = QStringLiteral(
                "SELECT DateiNr AS Nr, Datei AS Name FROM Datei WHERE BE = 5 ORDER BY Datei;");
        else
            sql = QStringLiteral(
                "SELECT DateiNr AS Nr, Datei AS Name FROM Datei WHERE BE IS NULL ORDER BY Datei;");
        RecordsetPtr rs = OpenRecordset(sql);
        for (; rs && !rs->eof(); rs->moveNext())
            m_items.append({textOf(rs->value(QStringLiteral("Nr"))) + u'K',
                            textOf(rs->value(QStringLiteral("Name")))});
        if (m_items.isEmpty())
            return;
        if (!name.isEmpty()) {
            select(name);
            return;
        }
        for (int i = 0; before && i < m_items.size(); ++i) {
            if (m_items.at(i).key == before->key) {
                m_selected = i;
                return;
            }
        }
        m_selected = position >= 0 && position < m_items.size() ? position : 0;
    }

    int m_level;
    QString m_tag;
    qint32 m_startflag = 0;
    int m_textAddresses = 0;
    int m_pictureAddresses = 0;
    QList<ListItemRef> m_items;
    int m_selected = -1;
    bool m_fail = false;
};

// A recurring timer list: its caption comes from its level, as the real list
// builds it when it loads.
class FakeTimerList final : public QWidget, public ITimerListWindow
{
public:
    FakeTimerList() { registerWindow(this, QStringLiteral("frmBalanceTimer2")); }

    qint32 lngBETimer() const override { return m_level; }
    void setLngBETimer(qint32 level) override
    {
        m_level = level;
        m_levelSetWhileHidden = !isVisible();
        setWindowTitle(QStringLiteral("Timer BE %1").arg(level));
    }
    void AktualisierenTimerListe() override
    {
        fakeCallLog() << QStringLiteral("AktualisierenTimerListe");
    }
    void setListRefreshEnabled(bool enabled) override { m_refresh = enabled; }

    bool levelSetWhileHidden() const { return m_levelSetWhileHidden; }

private:
    qint32 m_level = 0;
    bool m_levelSetWhileHidden = false;
    bool m_refresh = true;
};

} // namespace zerin::test
