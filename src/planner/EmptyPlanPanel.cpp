/*
 * Builds the panel shown for a plan without debts: a heading, a wrapped paragraph and three
 * buttons stacked in a centred column. The panel acts on nothing itself. Each button's click is
 * forwarded as one of its three signals, and whoever owns the panel decides what happens.
 */
#include "planner/EmptyPlanPanel.h"

#include "planner/PlannerLook.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/PlainControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quenlow {

EmptyPlanPanel::EmptyPlanPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyPlan"));
    // Without auto-fill, the palette's window colour is not painted behind the panel, and the
    // parent's background shows through.
    setAutoFillBackground(true);
    setColors(this, colors::color(colors::Black), colors::color(colors::White));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(PlannerSpacing);
    // With stretch 1 here and stretch 2 at the bottom, spare height is split one part above to two
    // below, so the content sits above the middle: 300 spare pixels give 100 above and 200 below.
    layout->addStretch(1);
    auto* heading = new QLabel(QStringLiteral("This plan has no debts yet."), this);
    heading->setObjectName(QStringLiteral("EmptyPlanHeading"));
    heading->setFont(fonts::arial(16, true));
    setTextColor(heading, colors::color(colors::DarkBlue));
    heading->setAlignment(Qt::AlignHCenter);
    layout->addWidget(heading);
    auto* words = new QLabel(QStringLiteral("Type in your own cards, loans and mortgages one by one, bring them over "
                                            "from a spreadsheet saved as CSV, or start from the five example cards "
                                            "of the lessons and change them to yours. When the plan has a debt, you "
                                            "see here when you will be out of debt and what the plan saves."),
        this);
    words->setObjectName(QStringLiteral("EmptyPlanWords"));
    words->setWordWrap(true);
    words->setAlignment(Qt::AlignHCenter);
    // Caps the paragraph's line length on wide windows; the stretches beside it take the remaining
    // width.
    words->setMaximumWidth(560);
    // Centred between stretches rather than by alignment, so the label keeps its wrapped height.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(words, 4);
    row->addStretch(1);
    layout->addLayout(row);

    auto* add = PlannerButton(QStringLiteral("Add a de&bt..."), "BtnEmptyAddDebt",
        QStringLiteral("Type in a card, loan or mortgage"), this);
    auto* import = PlannerButton(QStringLiteral("Impor&t debts from CSV..."), "BtnEmptyImport",
        QStringLiteral("Reads your debts from a CSV file with the columns Name, APR, Balance and Monthly payment"), this);
    auto* examples = PlannerButton(QStringLiteral("Start from the five e&xample cards"), "BtnEmptyExamples",
        QStringLiteral("Puts the five example cards of the lessons into this plan"), this);
    for (QPushButton* button : { add, import, examples }) {
        // A shared minimum width makes the three centred buttons line up as one column, unless a
        // caption needs more room.
        button->setMinimumWidth(280);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch(2);
    connect(add, &QPushButton::clicked, this, &EmptyPlanPanel::addDebtChosen);
    connect(import, &QPushButton::clicked, this, &EmptyPlanPanel::importChosen);
    connect(examples, &QPushButton::clicked, this, &EmptyPlanPanel::examplesChosen);
}

}  // namespace quenlow
