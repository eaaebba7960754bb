#include "Misfits.h"
#include "TextInk.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace zerin::test {

namespace {

// The text as a button or group box shows it: "&" marks the access key and
// is not drawn, "&&" is one "&".
QString shownText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                ++i;
            else
                continue;
        }
        out += text.at(i);
    }
    return out;
}

int textWidth(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : shownText(text).split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

int textHeight(const QFontMetrics& fm, const QString& text)
{
    return fm.height() * int(text.count(u'\n') + 1);
}

// A capital with a mark above it (Ä, Ö, Ü, É): its dots or its accent reach
// above the ascent of most fonts.
bool hasMarkedCapital(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isUpper() && c.decompositionTag() == QChar::Canonical;
    });
}

// The widget's name, or its nearest named parent's with its class.
QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className());
    }
    return QString::fromLatin1(w->metaObject()->className());
}

bool internal(const QWidget* w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// How much lighter the lighter of two colours is, as the usual contrast ratio
// (1: the same colour, 21: black on white).
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a text of `w` is drawn in, and the colour it is drawn on: the
// background of the nearest widget that paints one.
std::pair<QColor, QColor> textColours(const QWidget* w)
{
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor text = w->palette().color(group, w->foregroundRole());
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow()) {
            const QPalette::ColorGroup g = p->isEnabled() ? QPalette::Active : QPalette::Disabled;
            return {text, p->palette().color(g, p->backgroundRole())};
        }
    }
    return {text, w->palette().color(group, QPalette::Window)};
}

class Walk
{
public:
    explicit Walk(QWidget* window) : m_window(window) {}

    void run()
    {
        for (QWidget* w : m_window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(m_window) || w->isWindow())
                continue;
            measure(w);
        }
    }

    QList<Misfit> misfits;

private:
    void add(const QWidget* w, const QString& text, const char* what, int need, int room)
    {
        Misfit m{nameOf(w), text, QString::fromLatin1(what), need, room};
        const QString key = m.object + u'\x1f' + m.text + u'\x1f' + m.what;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        misfits << m;
    }
    void fits(const QWidget* w, const QString& text, const char* what, int need, int room)
    {
        if (need > room)
            add(w, text, what, need, room);
    }

    // A text drawn on its parent's ground must stand out from it, also in the
    // grey of a disabled control (the style's faint grey is about 1.4).
    void measureContrast(QWidget* w, const QString& text)
    {
        const auto [fore, back] = textColours(w);
        const double ratio = contrast(fore, back);
        if (ratio < 1.25)
            add(w, text, "contrast (per cent) of its text to the ground", 125, int(ratio * 100));
    }

    void measure(QWidget* w)
    {
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty())
            measureContrast(w, label->text());
        if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
            !static_cast<QAbstractButton*>(w)->text().isEmpty())
            measureContrast(w, static_cast<QAbstractButton*>(w)->text());
        if (auto* label = qobject_cast<QLabel*>(w))
            measureLabel(label);
        else if (auto* push = qobject_cast<QPushButton*>(w))
            measurePush(push);
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            measureIndicator(box, QStyle::SE_CheckBoxContents);
        else if (auto* option = qobject_cast<QRadioButton*>(w))
            measureIndicator(option, QStyle::SE_RadioButtonContents);
        else if (auto* tool = qobject_cast<QToolButton*>(w))
            measureTool(tool);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            measureGroup(group);
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            measureHeader(header);
        measurePlace(w);
    }

    void measureLabel(QLabel* label)
    {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            fits(label, label->text(), "height", label->heightForWidth(label->width()),
                 label->height());
            return;
        }
        const QSize hint = label->sizeHint();
        fits(label, label->text(), "width", hint.width(), label->width());
        fits(label, label->text(), "height", hint.height(), label->height());
        // The dots and accents on capitals, as drawn.
        if (hasMarkedCapital(label->text()) && label->textFormat() != Qt::RichText) {
            const int whole = unclippedInk(label->text(), label->font()).height();
            const int drawn = inkRows(label->grab(label->contentsRect()).toImage()).height();
            fits(label, label->text(), "height of its ink", whole, drawn);
        }
    }

    static QStyleOptionButton buttonOption(QAbstractButton* button)
    {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        return opt;
    }

    // The caption (and its icon) against the room the style gives it.
    void captionFits(QAbstractButton* button, const QStyleOptionButton& opt, const QRect& room)
    {
        const QFontMetrics fm = button->fontMetrics();
        const int icon = opt.icon.isNull() ? 0 : opt.iconSize.width() + 4;
        fits(button, button->text(), "width", textWidth(fm, opt.text) + icon, room.width());
        fits(button, button->text(), "height", textHeight(fm, opt.text), room.height());
    }

    void measurePush(QPushButton* button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(button);
        if (button->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        captionFits(button, opt,
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button));
    }

    void measureIndicator(QAbstractButton* button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        const QStyleOptionButton opt = buttonOption(button);
        captionFits(button, opt, button->style()->subElementRect(contents, &opt, button));
        // The box or circle itself.
        const QStyle::PixelMetric indicator = contents == QStyle::SE_RadioButtonContents
                                                  ? QStyle::PM_ExclusiveIndicatorHeight
                                                  : QStyle::PM_IndicatorHeight;
        fits(button, button->text(), "indicator height",
             button->style()->pixelMetric(indicator, &opt, button), button->height());
    }

    void measureTool(QToolButton* button)
    {
        const bool showsText =
            !button->text().isEmpty() &&
            (button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull()) &&
            button->arrowType() == Qt::NoArrow;
        if (!showsText)
            return;
        const QFontMetrics fm = button->fontMetrics();
        int need = textWidth(fm, button->text());
        if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !button->icon().isNull())
            need += button->iconSize().width() + 4;
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        fits(button, button->text(), "width", need, button->width() - 2 * frame);
    }

    void measureGroup(QGroupBox* group)
    {
        if (!group->title().isEmpty()) {
            const QFontMetrics fm = group->fontMetrics();
            const int need = fm.size(Qt::TextShowMnemonic, group->title() + u' ').width();
            const int margin = group->isFlat() ? 0 : 8;
            fits(group, group->title(), "title width", need, group->width() - 2 * margin);
        }
    }

    void measureHeader(QHeaderView* header)
    {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        QAbstractItemModel* model = header->model();
        bool first = true;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const QString text = model->headerData(logical, Qt::Horizontal).toString();
            // What the header itself asks for the caption, in its font and
            // style, with the room for a sort mark when it shows one.
            const int need = header->sectionSizeHint(logical);
            int room = header->sectionSize(logical);
            // The first column must show its caption whole in the list as it
            // stands; the others may lie beyond the list's right edge, where
            // the user scrolls to them.
            if (first)
                room = std::min(room, header->viewport()->width());
            first = false;
            if (!text.isEmpty())
                fits(header, text, "column width", need, room);
        }
    }

    // A control must lie inside the area its parent shows: a group box's
    // inner area below its caption, any other container's rectangle. A
    // control the design puts on a frame's border line (top 0) must keep
    // clear of the caption's text.
    void measurePlace(QWidget* w)
    {
        QWidget* parent = w->parentWidget();
        if (!parent || internal(w) || internal(parent) ||
            w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return;
        if (qobject_cast<QAbstractScrollArea*>(parent) || qobject_cast<QToolBar*>(parent) ||
            qobject_cast<QTabBar*>(parent) || qobject_cast<QSplitter*>(parent) ||
            qobject_cast<QMdiArea*>(parent))
            return;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent)
            return;
        // The inside of a composite control (the image box) is its own affair.
        for (const QWidget* p = parent; p; p = p->parentWidget()) {
            if (QLatin1String(p->metaObject()->className())
                    .startsWith(QLatin1String("zerin::ostrapic::")))
                return;
        }
        const QRect at = w->geometry();
        auto* group = qobject_cast<QGroupBox*>(parent);
        if (group && at.top() <= 0 && !group->title().trimmed().isEmpty()) {
            const QFontMetrics fm = group->fontMetrics();
            const int caption = 8 + fm.horizontalAdvance(shownText(group->title().trimmed()));
            fits(w, QString::fromLatin1(w->metaObject()->className()),
                 "beside its frame's caption, from", caption, at.left());
            return;
        }
        const QRect inside = group ? parent->contentsRect() : parent->rect();
        if (inside.contains(at))
            return;
        const int need = std::max({inside.left() - at.left(), at.right() - inside.right(),
                                   inside.top() - at.top(), at.bottom() - inside.bottom()});
        add(w, QString::fromLatin1(w->metaObject()->className()),
            group ? "outside its frame's inner area by" : "outside its parent by", need, 0);
    }

    QWidget* m_window;
    QSet<QString> m_seen;
};

} // namespace

QString describe(const Misfit& m)
{
    return QStringLiteral("%1 \"%2\": %3 needs %4, has %5")
        .arg(m.object, m.text, m.what)
        .arg(m.need)
        .arg(m.room);
}

QList<Misfit> misfitsOf(QWidget* window)
{
    QList<Misfit> out;
    QSet<QString> seen;
    const auto collect = [&] {
        Walk walk(window);
        walk.run();
        for (const Misfit& m : std::as_const(walk.misfits)) {
            const QString key = describe(m);
            if (!seen.contains(key)) {
                seen.insert(key);
                out << m;
            }
        }
    };
    collect();
    // Every page of every tab control, each shown as the user would show it.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown)
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            collect();
        }
        tabs->setCurrentIndex(shown);
        QApplication::processEvents();
    }
    return out;
}

} // namespace zerin::test
