#pragma once

#include "common/ConfiguracaoEmpresa.h"

#include <QDate>
#include <QString>

namespace kv::finance::bankfiles {

// What the remittance and return windows write the same way.

// The module caption, on the windows' message boxes.
inline QString captionDoModulo()
{
    return configuracaoEmpresa().caption;
}

// A date in a grid cell; blank when there is none.
inline QString dataDaGrade(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace kv::finance::bankfiles
