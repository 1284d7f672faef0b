/*
 * Hands one data set to the report and its text elements by dynamic_cast over the QObject tree,
 * folding the refusals into a single bool.
 */
#include "common/ReportDataBinding.h"

#include <QObject>

#include <exception>

namespace kv {

namespace {

bool atribuir(ComDadosRelatorio& elemento, db::DataSet* dados)
{
    try {
        elemento.setDataSetRelatorio(dados);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool atribuirTextos(const QList<QObject*>& elementos, db::DataSet* dados)
{
    bool ok = true;
    // The call stands left of && so that it runs even after an earlier refusal; swapped, the first
    // false would leave the later elements without their data set.
    for (QObject* o : elementos)
        if (auto* texto = dynamic_cast<TextoDadosRelatorio*>(o))
            ok = atribuir(*texto, dados) && ok;
    return ok;
}

}  // namespace

bool AtribuirDataSetRelatorio(QObject& relatorio, db::DataSet* dados)
{
    bool ok = true;
    if (auto* proprio = dynamic_cast<ComDadosRelatorio*>(&relatorio))
        ok = atribuir(*proprio, dados);
    return atribuirTextos(relatorio.findChildren<QObject*>(), dados) && ok;
}

bool AtribuirDataSetFilhos(QObject& pai, db::DataSet* dados)
{
    return atribuirTextos(pai.findChildren<QObject*>(Qt::FindDirectChildrenOnly), dados);
}

}  // namespace kv
