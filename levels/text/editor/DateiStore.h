#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zerin {

// Colours of a file object as stored: Long values in blue-green-red byte order.
QColor colorFromVb(qint32 value);
qint32 vbFromColor(const QColor& color);

// The stored row of a file object. Its name is its own: the level window's file
// list has a DateiRow, and two types of one name in one program share their
// inline code, so one of them would be destroyed with the other's layout.
struct DateiRecord
{
    // Black text on white, also where a colour is empty.
    static constexpr qint32 kBlack = 0;
    static constexpr qint32 kWhite = 16777215;

    QString name;
    qint32 foreColor = kBlack;
    qint32 backColor = kWhite;
};

// How a name was found among the objects of a level.
struct DateiLookup
{
    enum class Status
    {
        Found,
        NotFound,
        Failed
    };
    Status status = Status::Failed;
    qint32 dateiNr = 0;
};

// What the file-object editor reads and writes: an object's name, colours and
// terms. Each term is one line of the editor's text. Every write that replaces
// terms runs as one transaction, so a failure half-way leaves the object as it
// was; the failing statement has shown its own message.
class DateiStore final
{
public:
    // The longest term and the longest name the tables hold.
    static constexpr int kTermLength = 255;
    static constexpr int kNameLength = 255;

    // The text form of terms: each term followed by CR LF.
    static QString termsText(const QStringList& terms);
    // The terms a text stores: every line feed ends a term, carriage returns are
    // dropped wherever they stand, a line longer than 255 characters becomes
    // several terms of 255 (the last one shorter), an empty line an empty term,
    // and the final line break adds no further term. An empty text has none.
    static QStringList splitTerms(const QString& text);

    // The terms of an object in their text form; no value when it has none.
    static std::optional<QString> loadTermsText(qint32 dateiNr);
    // The row of an object (an empty colour reads as black text or a white
    // back); no value when there is none.
    static std::optional<DateiRecord> loadDatei(qint32 dateiNr);

    // The name a "save as" answer gives: in capitals character by character
    // ("ß" stays), without blanks at its ends, at most 255 characters. No value
    // when nothing but blanks is left.
    static std::optional<QString> nameFromAnswer(const QString& answer);

    // Looks a name up among the objects of the editor's level: level 5 has its
    // own objects, every other level the shared ones.
    static DateiLookup findDatei(const QString& name, qint32 level);

    // Inserts the terms of a text for an object, in line order; false at the
    // first insert that fails (the caller's transaction then drops them all).
    static bool insertTerms(const QString& text, qint32 dateiNr);

    // Rewrites an existing object: its terms and colours; its name stays. An
    // object whose row has gone meanwhile is not written: "Diese Datei ist
    // nicht mehr vorhanden!" is shown and false returned.
    static bool saveDatei(qint32 dateiNr, const QString& text, qint32 foreColor, qint32 backColor);
    // The same for the object a "save as" overwrites.
    static bool overwriteDatei(qint32 dateiNr, const QString& text, qint32 foreColor,
                               qint32 backColor);
    // Creates an object of the level with its colours and terms; its number, or
    // no value when nothing was stored.
    static std::optional<qint32> createDatei(const QString& name, qint32 level, const QString& text,
                                             qint32 foreColor, qint32 backColor);

private:
    // Runs the work in one transaction when the object's row is there.
    static bool rewriteExisting(qint32 dateiNr, const std::function<bool()>& work);
};

} // namespace zerin
