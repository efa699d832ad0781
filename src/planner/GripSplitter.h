#pragma once
// A splitter whose handle shows it can be dragged: a raised grip in the middle of a silver bar,
// in the program's bevel colours, and the resize cursor over it.

#include <QSplitter>

namespace quenlow {

class GripSplitter final : public QSplitter {
    Q_OBJECT
public:
    explicit GripSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

}  // namespace quenlow
