/*
 * Tests clsTooltip, which attaches tooltip texts to child controls of a form and keeps a maximum
 * width and four delay slots, and tests its helpers LoWord, MaxLong, TextBeforeNul and
 * wrapTipText. Before Create succeeds on a parent widget, the tested setters are ignored and the
 * getters read zero or empty. After Create, each control can be added once, controls without their
 * own text get the running names Tool1, Tool2 and so on, and a tooltip help event on a control
 * shows its text wrapped to the maximum width through QToolTip.
 */
#include "clsTooltip.h"
#include "Tooltip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

using namespace zerin;

namespace {

// The three buttons are parented to frm, so frm deletes them when the Window goes out of scope.
struct Window
{
    QWidget frm;
    QPushButton* a = new QPushButton(QStringLiteral("A"), &frm);
    QPushButton* b = new QPushButton(QStringLiteral("B"), &frm);
    QPushButton* c = new QPushButton(QStringLiteral("C"), &frm);
};

} // namespace

TEST(clsTooltip, BeforeCreateEveryMemberIsNeutral)
{
    Window w;
    clsTooltip tip;
    // Before Create, AddTool and RemoveTool return false, the setters are dropped and every getter
    // reads 0 or an empty string.
    EXPECT_FALSE(tip.AddTool(w.a, QStringLiteral("x")));
    EXPECT_FALSE(tip.RemoveTool(w.a));
    tip.setDelayTime(2, 1000);
    tip.setMaxTipWidth(300);
    tip.setToolText(w.a, QStringLiteral("y"));
    EXPECT_EQ(tip.DelayTime(2), 0);
    EXPECT_EQ(tip.hWnd(), 0);
    EXPECT_EQ(tip.MaxTipWidth(), 0);
    EXPECT_EQ(tip.ToolCount(), 0);
    EXPECT_EQ(tip.ToolText(w.a), QString());

    // Nothing of it stuck.
    ASSERT_TRUE(tip.Create(&w.frm));
    EXPECT_NE(tip.hWnd(), 0);
    EXPECT_EQ(tip.ToolCount(), 0);
    // Create starts the width at -1, which means no limit, and the 1000 ms set before Create never
    // reached delay slot 2.
    EXPECT_EQ(tip.MaxTipWidth(), -1);
    EXPECT_NE(tip.DelayTime(2), 1000);
    EXPECT_TRUE(tip.Create(&w.frm)); // a second call creates nothing
}

TEST(clsTooltip, RegistersEachControlOnceWithItsText)
{
    Window w;
    clsTooltip tip;
    ASSERT_TRUE(tip.Create(&w.frm));
    EXPECT_TRUE(tip.AddTool(w.a));
    // A second AddTool for the same control returns false and keeps the count at 1. Because b
    // still gets Tool2, the failed call does not use up a number.
    EXPECT_FALSE(tip.AddTool(w.a, QStringLiteral("again")));
    EXPECT_EQ(tip.ToolCount(), 1);
    EXPECT_TRUE(tip.AddTool(w.b));
    EXPECT_EQ(tip.ToolText(w.a), QStringLiteral("Tool1"));
    EXPECT_EQ(tip.ToolText(w.b), QStringLiteral("Tool2"));
    EXPECT_TRUE(tip.AddTool(w.c, QStringLiteral("Eigener Text")));
    EXPECT_EQ(tip.ToolText(w.c), QStringLiteral("Eigener Text"));

    EXPECT_TRUE(tip.RemoveTool(w.b));
    // The second removal fails. After that, a removed control reads as empty, and setToolText on
    // it neither stores text nor adds the control back.
    EXPECT_FALSE(tip.RemoveTool(w.b));
    EXPECT_EQ(tip.ToolCount(), 2);
    EXPECT_EQ(tip.ToolText(w.b), QString());
    tip.setToolText(w.b, QStringLiteral("ignored"));
    EXPECT_EQ(tip.ToolText(w.b), QString());
    EXPECT_EQ(tip.ToolCount(), 2);
}

TEST(clsTooltip, KeepsLongTextsWholeAndCutsAtNul)
{
    Window w;
    clsTooltip tip;
    tip.Create(&w.frm);
    tip.AddTool(w.a);
    const QString text = QString(60, u'x') + QStringLiteral("\r\n") + QString(60, u'y') +
                         QStringLiteral("\r\n") + QString(6, u'z');
    // 60 + 2 + 60 + 2 + 6 = 130 characters, and all of them come back unchanged.
    ASSERT_EQ(text.size(), 130);
    tip.setToolText(w.a, text);
    EXPECT_EQ(tip.ToolText(w.a), text);
    tip.setToolText(w.a, QStringLiteral("vorne") + QChar(0) + QStringLiteral("hinten"));
    EXPECT_EQ(tip.ToolText(w.a), QStringLiteral("vorne"));
}

TEST(clsTooltip, WidthAndDelays)
{
    Window w;
    clsTooltip tip;
    tip.Create(&w.frm);
    tip.setMaxTipWidth(500);
    EXPECT_EQ(tip.MaxTipWidth(), 500);
    for (qint16 cx : {qint16(0), qint16(-5)}) {
        tip.setMaxTipWidth(cx);
        EXPECT_EQ(tip.MaxTipWidth(), -1);
    }

    tip.setDelayTime(6, 20000); // only the low two bits count: auto-pop
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_AUTOPOP), 20000);
    EXPECT_EQ(tip.DelayTime(6), 20000);
    // One value given to TTDT_AUTOMATIC sets every slot: initial takes 400, auto-pop ten times
    // that (4000) and reshow a fifth of it (80).
    tip.setDelayTime(clsTooltip::TTDT_AUTOMATIC, 400);
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_INITIAL), 400);
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_AUTOMATIC), 400);
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_AUTOPOP), 4000);
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_RESHOW), 80);
    tip.setDelayTime(clsTooltip::TTDT_RESHOW, -1);
    // A negative time resets the reshow slot to the application's double-click interval divided by
    // 5.
    EXPECT_EQ(tip.DelayTime(clsTooltip::TTDT_RESHOW), QApplication::doubleClickInterval() / 5);
}

TEST(clsTooltip, ShowsTheWrappedTextWhenTheMouseRestsOnTheControl)
{
    Window w;
    w.frm.resize(300, 200);
    w.frm.show();
    clsTooltip tip;
    tip.Create(&w.frm);
    tip.setMaxTipWidth(120);
    tip.AddTool(w.a, QStringLiteral(
                         "Diese Option deaktiviert die Ausgabe auf eine serielle Schnittstelle"));
    // A ToolTip help event is how Qt asks a widget for its tooltip. Sending it synchronously lets
    // the test read QToolTip at once.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w.a->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w.a, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), tip.shownText(w.a));
    // With a 120-pixel limit, the sentence is shown on more than one line.
    EXPECT_GT(tip.shownText(w.a).count(u'\n'), 0);
    QToolTip::hideText();
}

TEST(TooltipHelpers, WordsAndNumbers)
{
    // LoWord keeps the low 16 bits as a signed value: 0x1FFFF keeps 0xFFFF, which reads as -1, and
    // 0x8000 reads as -32768.
    EXPECT_EQ(LoWord(500), 500);
    EXPECT_EQ(LoWord(-1), -1);
    EXPECT_EQ(LoWord(0x1FFFF), -1);
    EXPECT_EQ(LoWord(0x8000), -32768);
    EXPECT_EQ(LoWord(0x12345678), 0x5678);
    EXPECT_EQ(MaxLong(3, 7), 7);
    EXPECT_EQ(MaxLong(-3, -7), -3);
    EXPECT_EQ(TextBeforeNul(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(TextBeforeNul(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")),
              QStringLiteral("ab"));
    EXPECT_EQ(TextBeforeNul(QString(QChar(0))), QString());
}

TEST(TooltipHelpers, WrapsBetweenWordsAtTheMaximumWidth)
{
    const QFontMetrics fm(QToolTip::font());
    const QString text = QStringLiteral("Es erfolgt keine physikalische Übertragung mehr auf die "
                                        "Schnittstellen.\r\nZweite Zeile");
    const int width = fm.horizontalAdvance(QStringLiteral("physikalische Übertragung"));
    // The limit is the advance of only two words, so the long first sentence has to break into
    // several lines.
    const QString wrapped = wrapTipText(text, fm, width);
    for (const QString& line : wrapped.split(u'\n'))
        EXPECT_LE(fm.horizontalAdvance(line), width) << line.toStdString();
    EXPECT_EQ(wrapped.split(u'\n').last(), QStringLiteral("Zweite Zeile"));
    // Turning every break back into a blank gives the text with its CRLF turned into blanks. This
    // shows that wrapping only replaces blanks and CRLF by \n and drops no word.
    EXPECT_EQ(QString(wrapped).replace(u'\n', u' '),
              QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    // No limit: only the text's own line breaks.
    EXPECT_EQ(wrapTipText(text, fm, -1),
              QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A word wider than the limit stays whole.
    EXPECT_EQ(wrapTipText(QStringLiteral("Schnittstellenkabel"), fm, 5),
              QStringLiteral("Schnittstellenkabel"));
}
