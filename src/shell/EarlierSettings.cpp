#include "shell/EarlierSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace quenlow {

void TakeOverEarlierSettings()
{
    QSettings settings;
    if (!settings.allKeys().isEmpty())
        return;  // taken over before, or settings of this name already
    const QSettings earlier(EarlierOrganization, QCoreApplication::applicationName());
    for (const QString& key : earlier.allKeys())
        settings.setValue(key, earlier.value(key));
}

}  // namespace quenlow
