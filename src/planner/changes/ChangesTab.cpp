#include "planner/changes/ChangesTab.h"

#include "planner/changes/ChangesPanel.h"
#include "planner/PlanSession.h"
#include "planner/PlannerLook.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace quenlow {

namespace {

// Tabs down the left side with their words across, as on the top: they take no height from the
// plan, which fits a 1024x768 screen whole.
class SideTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        return QTabBar::tabSizeHint(index).transposed();
    }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            QStyleOptionTab tab;
            initStyleOption(&tab, index);
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            // The style turns a side tab's words; turned back, they read across.
            painter.save();
            const QPoint centre = tab.rect.center();
            QRect words(QPoint(), tab.rect.size().transposed());
            words.moveCenter(centre);
            tab.rect = words;
            painter.translate(centre);
            painter.rotate(90);
            painter.translate(-centre);
            painter.drawControl(QStyle::CE_TabBarTabLabel, tab);
            painter.restore();
        }
    }
};

class SideTabs final : public QTabWidget {
public:
    explicit SideTabs(QWidget* parent) : QTabWidget(parent)
    {
        setTabBar(new SideTabBar(this));
        setTabPosition(QTabWidget::West);
    }
};

}  // namespace

QTabWidget* DebtsAndChangesTabs(PlanSession& session, QWidget* debts, ChangesPanel* changes, QWidget* parent)
{
    auto* tabs = new SideTabs(parent);
    tabs->setObjectName(QStringLiteral("DebtsAndChanges"));
    tabs->setAccessibleName(QStringLiteral("Debts and changes"));
    tabs->setDocumentMode(true);  // the tables draw their own frames
    tabs->addTab(debts, QStringLiteral("&Your debts"));
    tabs->addTab(changes, QString());
    ApplySilverTabs(tabs);
    // The tabs take their width from the debts, not from the debts table's column titles: the
    // debts keep the width the titles need, whole (the stretched columns share theirs evenly),
    // again whenever a column sized to its contents changes.
    if (auto* table = debts->findChild<QTableView*>(QStringLiteral("DebtsTable")); table && table->model()) {
        const int least = debts->minimumSizeHint().width();
        const auto keepTitlesWhole = [table, debts, least] {
            if (!table->isVisible())
                return;  // laid out once shown
            const QHeaderView* header = table->horizontalHeader();
            // Beside the titles: the buttons, the row numbers and the frames, as laid out.
            int need = debts->width() - table->viewport()->width();
            int stretched = 0;
            int widestStretched = 0;
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                if (table->isColumnHidden(column))
                    continue;
                if (header->sectionResizeMode(column) != QHeaderView::Stretch) {
                    need += header->sectionSize(column);
                    continue;
                }
                ++stretched;
                widestStretched = std::max(widestStretched, header->sectionSizeHint(column));
            }
            need += stretched * widestStretched;
            if (need != debts->minimumWidth())
                debts->setMinimumWidth(std::max(least, need));
        };
        // What is needed does not depend on the table's width, so a stretch moving the sections
        // asks again without growing it.
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, debts, keepTitlesWhole);
        QObject::connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, debts, keepTitlesWhole);
    }
    const auto count = [tabs, changes, &session] {
        const std::size_t changed = session.plan().Changes.size();
        const QString caption = changed == 0 ? QStringLiteral("Cha&nges") : QStringLiteral("Cha&nges (%1)").arg(changed);
        tabs->setTabText(tabs->indexOf(changes), caption);
    };
    QObject::connect(&session, &PlanSession::changesChanged, tabs, count);
    QObject::connect(&session, &PlanSession::planOpened, tabs, count);
    count();
    return tabs;
}

}  // namespace quenlow
