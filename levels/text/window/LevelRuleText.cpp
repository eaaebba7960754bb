/*
 * Builds the capitalised rule text for one level as a single string. Seven channel lines and five
 * addressee lines are fixed; each addressee gets its own paragraph that repeats all seven
 * channels. An optional extra paragraph follows, then two closing paragraphs about levels 2 to 7.
 * All lines are joined with CR LF.
 */
#include "LevelRuleText.h"

#include <QStringList>

namespace zerin {

QString levelRuleText(int level, const QString& extraParagraph)
{
    // For level 4 this gives "BE4", used in the title line and in the second line of every
    // addressee paragraph.
    const QString be = QStringLiteral("BE%1").arg(level);
    const QStringList channels = {
        QStringLiteral("DEN BLAUEN PUNKT,"),
        QStringLiteral("ALLE BLUETOOTH-SCHNITTSTELLEN,"),
        QStringLiteral("ALLE INFRAROT-SCHNITTSTELLEN,"),
        QStringLiteral("ALLE SERIELLEN SCHNITTSTELLEN,"),
        QStringLiteral("ALLE USB-SCHNITTSTELLEN,"),
        QStringLiteral("ALLE WIRELESS-LAN-SCHNITTSTELLEN"),
        QStringLiteral("UND ALLE ANDEREN KOMMUNIKATIONSFÄHIGEN SCHNITTSTELLEN DES PC"),
    };
    const QStringList addressees = {
        QStringLiteral("AN ALLE TEXT_ADRESSEN IM TEXT_ADRESSEN_FELD"),
        QStringLiteral("AN ALLE BILD_ADRESSEN IM BILD_ADRESSEN_FELD"),
        QStringLiteral("AN ALLE PERSONEN IM UMKREIS VON 5 METERN UM DEN COMPUTER"),
        QStringLiteral("AN ALLE TIERE UND PFLANZEN IM UMKREIS VON 5 METERN UM DEN COMPUTER"),
        QStringLiteral("AN ALLE GEGENSTÄNDE IM UMKREIS VON 5 METERN UM DEN COMPUTER"),
    };

    QStringList lines;
    // The empty QString becomes a blank line after the join, separating the title from the first
    // paragraph.
    lines << QStringLiteral("ZERIN BETRIEBSEBENE %1 = ZERIN %2").arg(level).arg(be) << QString();
    // Each addressee paragraph has 1 + 1 + 7 + 2 text lines plus a blank line, so the five
    // paragraphs come to 60 lines.
    for (const QString& addressee : addressees) {
        lines << QStringLiteral("ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DER ZERIN")
              << be + QStringLiteral(" WERDEN ÜBER:");
        lines << channels;
        lines << addressee << QStringLiteral("OPTIMAL BALANCIERT.") << QString();
    }
    // An empty extra paragraph adds nothing, not even its blank line.
    if (!extraParagraph.isEmpty())
        lines << extraParagraph << QString();
    const QString heading =
        QStringLiteral("ZERIN BETRIEBSEBENEN 2, 3, 4, 5, 6, 7 = ZERIN BE2, 3, 4, 5, 6, 7");
    lines << heading
          << QStringLiteral("ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DIESER BETRIEBSEBENEN")
          << QStringLiteral("WIRKEN AUF ALLE TEXT_ADRESSEN IM TEXT_ADRESSEN_FELD.") << QString();
    // The last paragraph has no trailing empty entry, so the text ends without a final CR LF.
    lines << heading
          << QStringLiteral("ALLE DATEI_OBJEKTE IM BALANCIERUNGS_FELD DIESER BETRIEBSEBENEN")
          << QStringLiteral("WIRKEN AUF ALLE BILD_ADRESSEN IM BILD_ADRESSEN_FELD.");
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace zerin
