/*
 * Translates statements written in the program's older SQL dialect into SQLite's, and adds the
 * collation and functions those statements call. translateJetSql first splits the text into
 * tokens, so quoted texts, bracketed names and date literals are never looked into. It then
 * rewrites single tokens (dates, double-quoted texts, "&", True, False), then whole-statement
 * forms (DELETE *, TOP n, table-qualified columns in UPDATE ... SET). Finally it joins the token
 * texts back together, and a cleared token adds nothing. registerJetExtensions binds the German
 * case-insensitive collation and DateAdd, Len and Now to one connection; DateAdd works through
 * jetDateAdd.
 */
#include "JetSql.h"

#include "Clock.h"
#include "DayNumber.h"
#include "TextUtil.h"

#include <QCollator>
#include <QRegularExpression>

#include <sqlite3.h>
#include <vector>

namespace zerin {

namespace {

// Kinds of token: Date holds only the text between the two "#", Quoted a text between double
// quotes with its quotes, Bracket a name with its brackets.
enum class Tok
{
    Space,
    Word,
    Number,
    String,
    Bracket,
    Quoted,
    Date,
    Symbol
};

struct Token
{
    Tok kind;
    QString text;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// A word may go on with digits and "$" once it has begun with a letter or "_", so "Left$" is one
// Word.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Splits a statement into tokens; false when a quote, bracket or date literal
// is not closed.
bool tokenize(const QString& s, std::vector<Token>& out, QString& error)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s.at(i).isSpace())
                ++i;
            out.push_back({Tok::Space, s.mid(start, i - start)});
        } else if (c == u'\'' || c == u'"') {
            ++i;
            for (;;) {
                if (i >= n) {
                    error = QStringLiteral("Nicht abgeschlossener Text in der SQL-Anweisung.");
                    return false;
                }
                // A doubled quote stands for one quote inside the text and does not end it, so
                // 'it''s' is one String token.
                if (s.at(i) == c) {
                    if (i + 1 < n && s.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({c == u'\'' ? Tok::String : Tok::Quoted, s.mid(start, i - start)});
        } else if (c == u'[') {
            // Bracketed names have no escape; the first "]" ends them.
            const qsizetype end = s.indexOf(u']', i);
            if (end < 0) {
                error = QStringLiteral("Nicht abgeschlossener Name in eckigen Klammern.");
                return false;
            }
            i = end + 1;
            out.push_back({Tok::Bracket, s.mid(start, i - start)});
        } else if (c == u'#') {
            const qsizetype end = s.indexOf(u'#', i + 1);
            if (end < 0) {
                error = QStringLiteral("Nicht abgeschlossenes Datum in der SQL-Anweisung.");
                return false;
            }
            i = end + 1;
            // The token keeps the literal without its "#" marks, the form translateDate reads.
            out.push_back({Tok::Date, s.mid(start + 1, end - start - 1)});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(s.at(i)))
                ++i;
            out.push_back({Tok::Word, s.mid(start, i - start)});
        } else if (c.isDigit()) {
            // Digits and dots run together, so "3.14" is one Number. An exponent is taken only
            // when a digit follows it, so in "2e" the "e" starts a Word.
            while (i < n && (s.at(i).isDigit() || s.at(i) == u'.'))
                ++i;
            if (i < n && (s.at(i) == u'e' || s.at(i) == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (s.at(j) == u'+' || s.at(j) == u'-'))
                    ++j;
                if (j < n && s.at(j).isDigit()) {
                    i = j;
                    while (i < n && s.at(i).isDigit())
                        ++i;
                }
            }
            out.push_back({Tok::Number, s.mid(start, i - start)});
        } else {
            // Two-character operators are kept whole, so the later passes see "<>" or "||" as one
            // Symbol; any other character is a Symbol of its own.
            static const QString twoChar[] = {QStringLiteral("<>"), QStringLiteral("<="),
                                              QStringLiteral(">="), QStringLiteral("||"),
                                              QStringLiteral("!=")};
            qsizetype len = 1;
            for (const QString& op : twoChar) {
                if (s.mid(i, 2) == op) {
                    len = 2;
                    break;
                }
            }
            i += len;
            out.push_back({Tok::Symbol, s.mid(start, len)});
        }
    }
    return true;
}

// Writes a text as an SQL string literal with each single quote doubled: O'Neil becomes 'O''Neil'.
QString quoteSqlText(const QString& text)
{
    QString out = text;
    out.replace(u'\'', QStringLiteral("''"));
    return u'\'' + out + u'\'';
}

// "#05/17/2004 14.05.09#", "#05/17/2004#", "#14.05.09#", "#2004-05-17 14:05:09#".
bool translateDate(const QString& body, QString& out)
{
    // In the slash form the month comes first. Time fields may be separated by "." or ":", and the
    // seconds are optional.
    static const QRegularExpression usDate(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?)?\s*$)"));
    static const QRegularExpression isoDate(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[\sT]+(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?)?\s*$)"));
    static const QRegularExpression timeOnlyRe(
        QStringLiteral(R"(^\s*(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?\s*$)"));
    QDate date;
    int h = 0, m = 0, sec = 0;
    if (auto r = usDate.match(body); r.hasMatch()) {
        date = QDate(r.captured(3).toInt(), r.captured(1).toInt(), r.captured(2).toInt());
        h = r.captured(4).toInt();
        m = r.captured(5).toInt();
        sec = r.captured(6).toInt();
    } else if (auto r2 = isoDate.match(body); r2.hasMatch()) {
        date = QDate(r2.captured(1).toInt(), r2.captured(2).toInt(), r2.captured(3).toInt());
        h = r2.captured(4).toInt();
        m = r2.captured(5).toInt();
        sec = r2.captured(6).toInt();
    } else if (auto r3 = timeOnlyRe.match(body); r3.hasMatch()) {
        // A time alone lies on the base day, as the database stores times of day.
        date = kDayZero;
        h = r3.captured(1).toInt();
        m = r3.captured(2).toInt();
        sec = r3.captured(3).toInt();
    } else {
        return false;
    }
    // Missing time groups capture as empty and toInt gives 0, so "#05/17/2004#" is midnight. A
    // field out of range, such as month 13 or hour 25, makes the date or time invalid and the
    // literal fails.
    const QTime time(h, m, sec);
    if (!date.isValid() || !time.isValid())
        return false;
    // Example: #05/17/2004 14.05.09# becomes '2004-05-17 14:05:09'.
    out = quoteSqlText(toDbText(QDateTime(date, time)));
    return true;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// Index of the next token that is not white space, or size().
size_t nextSolid(const std::vector<Token>& toks, size_t i)
{
    while (i < toks.size() && toks[i].kind == Tok::Space)
        ++i;
    return i;
}

// Strips the brackets of a bracketed name, so [Datei] and Datei compare alike.
QString identifierName(const Token& t)
{
    if (t.kind == Tok::Bracket)
        return t.text.mid(1, t.text.size() - 2);
    return t.text;
}

} // namespace

JetTranslation translateJetSql(const QString& jetSql)
{
    JetTranslation result;
    std::vector<Token> toks;
    // On a tokenizing error the result keeps an empty sql and the error text.
    if (!tokenize(jetSql, toks, result.error))
        return result;

    // Value-level rewrites.
    for (Token& t : toks) {
        switch (t.kind) {
        case Tok::Date: {
            QString lit;
            if (!translateDate(t.text, lit)) {
                result.error =
                    QStringLiteral("Ungültiges Datum in der SQL-Anweisung: #%1#").arg(t.text);
                return result;
            }
            t = {Tok::String, lit};
            break;
        }
        case Tok::Quoted: {
            const QChar q = u'"';
            // A double-quoted text becomes a single-quoted one: its doubled double quotes turn
            // single, then its single quotes are doubled, so "say ""hi""" gives 'say "hi"'.
            QString body = t.text.mid(1, t.text.size() - 2);
            body.replace(QStringLiteral("\"\""), QString(q));
            t = {Tok::String, quoteSqlText(body)};
            break;
        }
        case Tok::Symbol:
            // A lone "&" joins texts; SQLite joins them with "||".
            if (t.text == u"&")
                t.text = QStringLiteral("||");
            break;
        case Tok::Word:
            // True and False become the numbers 1 and 0.
            if (isWord(t, "True"))
                t = {Tok::Number, QStringLiteral("1")};
            else if (isWord(t, "False"))
                t = {Tok::Number, QStringLiteral("0")};
            break;
        default:
            break;
        }
    }

    // Statement-level rewrites.
    QString limit;
    // Parenthesis depth, counted only from Symbol tokens, tells the outer query from subqueries;
    // TOP and the SET/WHERE tracking act only at depth 0.
    int depth = 0;
    const size_t first = nextSolid(toks, 0);
    const bool isUpdate = first < toks.size() && isWord(toks[first], "UPDATE");
    QString updateTable;
    bool inSet = false;
    // The table name after UPDATE, brackets stripped, is the prefix that columns in SET may carry.
    if (isUpdate) {
        const size_t t = nextSolid(toks, first + 1);
        if (t < toks.size())
            updateTable = identifierName(toks[t]);
    }
    for (size_t i = 0; i < toks.size(); ++i) {
        Token& t = toks[i];
        if (t.kind == Tok::Symbol && t.text == u"(")
            ++depth;
        else if (t.kind == Tok::Symbol && t.text == u")")
            --depth;
        if (t.kind != Tok::Word && t.kind != Tok::Bracket)
            continue;
        // DELETE * FROM T becomes DELETE FROM T: the "*" and the blank before it are cleared, so
        // no double blank remains.
        if (isWord(t, "DELETE")) {
            const size_t j = nextSolid(toks, i + 1);
            if (j < toks.size() && toks[j].kind == Tok::Symbol && toks[j].text == u"*") {
                toks[j].text.clear();
                if (j > i + 1)
                    toks[j - 1].text.clear(); // the blank before "*"
            }
        } else if (isWord(t, "SELECT")) {
            // TOP may follow DISTINCT or ALL.
            size_t j = nextSolid(toks, i + 1);
            if (j < toks.size() && (isWord(toks[j], "DISTINCT") || isWord(toks[j], "ALL")))
                j = nextSolid(toks, j + 1);
            if (j < toks.size() && isWord(toks[j], "TOP")) {
                const size_t k = nextSolid(toks, j + 1);
                // Only a number after TOP in the outer query can become a LIMIT; a TOP inside
                // parentheses or without a number ends the translation with an error.
                if (depth != 0 || k >= toks.size() || toks[k].kind != Tok::Number) {
                    result.error =
                        QStringLiteral("TOP wird nur in der äußeren Abfrage unterstützt.");
                    return result;
                }
                limit = toks[k].text;
                // Clears TOP, the blank after it and the number. With the blank after the number
                // also cleared, SELECT TOP 5 * keeps a single blank: SELECT *.
                for (size_t x = j; x <= k; ++x)
                    toks[x].text.clear();
                // drop the blank that followed the number
                if (k + 1 < toks.size() && toks[k + 1].kind == Tok::Space)
                    toks[k + 1].text.clear();
            }
        } else if (isUpdate && depth == 0 && isWord(t, "SET")) {
            // Columns lose their table prefix only between SET and WHERE of the outer UPDATE; a
            // qualified name after WHERE is kept.
            inSet = true;
        } else if (isUpdate && depth == 0 && isWord(t, "WHERE")) {
            inSet = false;
        } else if (inSet && depth == 0 && !updateTable.isEmpty() &&
                   identifierName(t).compare(updateTable, Qt::CaseInsensitive) == 0 &&
                   i + 1 < toks.size() && toks[i + 1].kind == Tok::Symbol &&
                   toks[i + 1].text == u".") {
            // SQLite takes no table name before a column in SET.
            t.text.clear();
            toks[i + 1].text.clear();
        }
    }

    QString out;
    out.reserve(jetSql.size() + 16);
    for (const Token& t : toks)
        out += t.text;
    // LIMIT goes before any trailing blanks and semicolons: "SELECT TOP 5 * FROM T;" ends as
    // "SELECT * FROM T LIMIT 5;".
    if (!limit.isEmpty()) {
        QString body = out;
        qsizetype end = body.size();
        while (end > 0 && (body.at(end - 1).isSpace() || body.at(end - 1) == u';'))
            --end;
        out = body.left(end) + QStringLiteral(" LIMIT ") + limit + body.mid(end);
    }
    result.sql = out;
    return result;
}

QString jetDateAdd(const QString& interval, double number, const QString& dateText)
{
    // All arithmetic on the wall clock's fields: a change of daylight saving
    // time in between shifts nothing, and an hour the clock skips is no error.
    const QDateTime local = toDateTime(QVariant(dateText));
    const QString t = dateText.trimmed();
    QDate date;
    QTime time(0, 0);
    // The database form is read field by field first. The time is read only from a text of exactly
    // 19 characters whose first ten are a date. Other texts fall back to toDateTime.
    if (t.size() >= 10)
        date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid() && t.size() == 19)
        time = QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid()) {
        if (!local.isValid())
            return {};
        date = local.date();
        time = local.time();
    }
    // Held as UTC, so adding hours or days works on the fields alone and meets no daylight-saving
    // gap or repeat.
    QDateTime dt(date, time, Qt::UTC);
    // The count is rounded to a whole number before any interval applies.
    const qint64 n = roundHalfEvenToInt(number);
    const QString iv = interval.trimmed().toLower();
    if (iv == u"yyyy")
        dt = dt.addYears(int(n));
    else if (iv == u"q")
        dt = dt.addMonths(int(n * 3));
    else if (iv == u"m")
        dt = dt.addMonths(int(n));
    else if (iv == u"y" || iv == u"d" || iv == u"w")
        dt = dt.addDays(n);
    else if (iv == u"ww")
        dt = dt.addDays(n * 7);
    else if (iv == u"h")
        dt = dt.addSecs(n * 3600);
    else if (iv == u"n")
        dt = dt.addSecs(n * 60);
    else if (iv == u"s")
        dt = dt.addSecs(n);
    else
        return {};
    return toDbText(dt);
}

namespace {

QString argText(sqlite3_value* v)
{
    // SQLite gives the value as native-order UTF-16; the byte count halved is the character count.
    const void* p = sqlite3_value_text16(v);
    const int bytes = sqlite3_value_bytes16(v);
    return QString(reinterpret_cast<const QChar*>(p), bytes / 2);
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    // SQLITE_TRANSIENT has SQLite copy the text before s goes away.
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

void sqlDateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A NULL in any argument gives NULL.
    if (argc != 3 || sqlite3_value_type(argv[0]) == SQLITE_NULL ||
        sqlite3_value_type(argv[1]) == SQLITE_NULL || sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString interval = argText(argv[0]);
    const double number = sqlite3_value_double(argv[1]);
    QString date;
    const int type = sqlite3_value_type(argv[2]);
    // A numeric date is a day number and is first turned into the database text. An empty result
    // from jetDateAdd raises an SQL error.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        date = toDbText(fromDayNumber(sqlite3_value_double(argv[2])));
    else
        date = argText(argv[2]);
    const QString out = jetDateAdd(interval, number, date);
    if (out.isEmpty()) {
        sqlite3_result_error(ctx, "DateAdd: ungültiges Argument", -1);
        return;
    }
    resultText(ctx, out);
}

void sqlLen(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts 2.
    sqlite3_result_int64(ctx, argText(argv[0]).size());
}

void sqlNow(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Reads the clock on every call, which is why Now is registered without the deterministic
    // flag.
    resultText(ctx, toDbText(clock().now()));
}

// The primary weight of a character that compares the same in the German
// collation, without regard to case, as its plain order: the blank before the
// digits before the letters. 0 for every other character.
constexpr int plainWeight(unsigned char c)
{
    // Example: 'b' and 'B' both weigh 13, '7' weighs 9 and the blank weighs 1.
    if (c == ' ')
        return 1;
    if (c >= '0' && c <= '9')
        return 2 + (c - '0');
    if (c >= 'a' && c <= 'z')
        return 12 + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return 12 + (c - 'A');
    return 0;
}

// Most names are plain letters, digits and blanks; they are compared here
// without the cost of the full collation (sorting a list of file objects
// compares names hundreds of thousands of times). -2 when either text holds
// another character.
int comparePlain(const unsigned char* a, int lenA, const unsigned char* b, int lenB)
{
    const int common = std::min(lenA, lenB);
    int result = 0;
    // The first differing weight decides. The loop still runs to the end of the shorter text, so
    // that a non-plain character anywhere hands the pair to the collator.
    for (int i = 0; i < common; ++i) {
        const int wa = plainWeight(a[i]);
        const int wb = plainWeight(b[i]);
        if (wa == 0 || wb == 0)
            return -2;
        if (result == 0 && wa != wb)
            result = wa < wb ? -1 : 1;
    }
    // The rest of the longer text must be plain too; a plain prefix then sorts first, so "Ab"
    // comes before "ab1".
    for (int i = common; i < lenA; ++i) {
        if (plainWeight(a[i]) == 0)
            return -2;
    }
    for (int i = common; i < lenB; ++i) {
        if (plainWeight(b[i]) == 0)
            return -2;
    }
    // Texts equal apart from case and of equal length compare 0, as "ABC" and "abc" do.
    if (result != 0)
        return result;
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

int compareText(void* arg, int len1, const void* s1, int len2, const void* s2)
{
    // Both texts arrive as UTF-8 bytes, as the collation is registered for SQLITE_UTF8. Every byte
    // of a non-ASCII character weighs 0 and sends the pair to the collator.
    const auto* a = static_cast<const unsigned char*>(s1);
    const auto* b = static_cast<const unsigned char*>(s2);
    if (const int plain = comparePlain(a, len1, b, len2); plain != -2)
        return plain;
    // arg is the QCollator given at registration.
    auto* collator = static_cast<QCollator*>(arg);
    return collator->compare(QString::fromUtf8(reinterpret_cast<const char*>(a), len1),
                             QString::fromUtf8(reinterpret_cast<const char*>(b), len2));
}

void destroyCollator(void* arg)
{
    delete static_cast<QCollator*>(arg);
}

} // namespace

bool registerJetExtensions(sqlite3* db)
{
    // The collator goes to SQLite together with destroyCollator, which deletes it when SQLite
    // drops the collation. When registration fails SQLite does not take it, so it is deleted here.
    auto* collator = new QCollator(germanTextCollator());
    int rc = sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, collator, compareText,
                                         destroyCollator);
    if (rc != SQLITE_OK) {
        delete collator;
        return false;
    }
    const int flags = SQLITE_UTF8;
    rc = sqlite3_create_function_v2(db, "DateAdd", 3, flags | SQLITE_DETERMINISTIC, nullptr,
                                    sqlDateAdd, nullptr, nullptr, nullptr);
    // Each registration runs only if the one before succeeded. The first failure makes the result
    // false and leaves the earlier ones registered.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "Len", 1, flags | SQLITE_DETERMINISTIC, nullptr, sqlLen,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "Now", 0, flags, nullptr, sqlNow, nullptr, nullptr,
                                        nullptr);
    return rc == SQLITE_OK;
}

} // namespace zerin
