#pragma once

#include "common/ConfiguracaoEmpresa.h"

#include <QString>

namespace kv::sales {

// The company the order forms work in.
inline QString empresaAtual()
{
    return configuracaoEmpresa().CECODEMP;
}

// One of the company's configuration codes ("CO_..."), trimmed.
inline QString codigoEmpresa(const char* nome)
{
    return configuracaoEmpresa().codigos.value(QString::fromLatin1(nome)).toString().trimmed();
}

}  // namespace kv::sales
