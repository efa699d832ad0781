#include "toolkit/AccessibleControls.h"

#include "toolkit/Gauge.h"
#include "toolkit/Panel.h"
#include "toolkit/SpinButton.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace quenlow {

namespace {

constexpr const char* HiddenLayer = "quenlowHiddenFromAssistiveTools";

// A widget that lists its children as Qt does, less the layers kept out of the tree.
class LayerSkippingWidget : public QAccessibleWidget {
public:
    explicit LayerSkippingWidget(QWidget* widget, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(listedChildren().size()); }
    QAccessibleInterface* child(int index) const override { return listedChildren().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(listedChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> listedChildren() const
    {
        QList<QAccessibleInterface*> listed;
        const int all = QAccessibleWidget::childCount();
        for (int i = 0; i < all; ++i) {
            QAccessibleInterface* face = QAccessibleWidget::child(i);
            if (face && !(face->object() && face->object()->isWidgetType()
                    && isHiddenFromAssistiveTools(static_cast<QWidget*>(face->object()))))
                listed << face;
        }
        return listed;
    }
};

// A panel reads as its caption; an empty panel is a pane that only groups its children.
class PanelAccessible final : public LayerSkippingWidget {
public:
    explicit PanelAccessible(Panel* panel) : LayerSkippingWidget(panel, QAccessible::Pane) { }

    // Asked each time: a counter panel gets its caption only when the window opens.
    QAccessible::Role role() const override
    {
        return caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        return caption();
    }

private:
    QString caption() const { return static_cast<const Panel*>(widget())->caption().trimmed(); }
};

// Read-only: the value is what the control shows, the user cannot set it through here.
class ShownValue : public QAccessibleValueInterface {
public:
    void setCurrentValue(const QVariant&) override { }
    QVariant minimumStepSize() const override { return 1; }
};

class GaugeAccessible final : public QAccessibleWidget, public ShownValue {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) { }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if ((kind == QAccessible::Name && own.isEmpty()) || kind == QAccessible::Value)
            return gauge()->text();
        return own;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }

private:
    const Gauge* gauge() const { return static_cast<const Gauge*>(widget()); }
};

class SpinButtonAccessible final : public QAccessibleWidget, public ShownValue {
public:
    explicit SpinButtonAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(spin()->value());
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return spin()->value(); }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }

private:
    const SpinButton* spin() const { return static_cast<const SpinButton*>(widget()); }
};

// Qt asks for each class of the object's chain in turn, most derived first, so a TableCell
// gets the panel's interface unless it has one of its own.
QAccessibleInterface* controlAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("quenlow::Gauge"))
        return new GaugeAccessible(static_cast<Gauge*>(object));
    if (className == QLatin1String("quenlow::SpinButton"))
        return new SpinButtonAccessible(static_cast<SpinButton*>(object));
    if (className == QLatin1String("quenlow::Panel"))
        return new PanelAccessible(static_cast<Panel*>(object));
    // What Qt makes of a plain widget (a page, a graph's holder), but without the hidden layers.
    if (className == QLatin1String("QWidget"))
        return new LayerSkippingWidget(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&controlAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}

void setHiddenFromAssistiveTools(QWidget* layer, bool hidden)
{
    installControlAccessibility();
    layer->setProperty(HiddenLayer, hidden);
}

bool isHiddenFromAssistiveTools(const QWidget* widget)
{
    return widget->property(HiddenLayer).toBool();
}

} // namespace quenlow
