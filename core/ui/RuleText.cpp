#include "RuleText.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>

namespace zerin {

QPlainTextEdit* makeRuleText(QWidget* parent, const QString& text, const QColor& textColour)
{
    auto* rule = new QPlainTextEdit(text, parent);
    rule->setObjectName(QStringLiteral("txtRegel"));
    rule->setFrameShape(QFrame::NoFrame);
    rule->setReadOnly(true);
    rule->setEnabled(false);
    // A box without scroll bars: the text runs past its edge unseen, and
    // nothing of the box shows beside the list or field that covers it.
    rule->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    rule->setFont(font);
    QPalette p = rule->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, kPanelGrey);
        p.setColor(g, QPalette::Text, textColour);
    }
    rule->setPalette(p);
    return rule;
}

} // namespace zerin
