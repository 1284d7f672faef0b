#pragma once

#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QStringList>
#include <QVariant>

namespace kv::test {

// Answers the next searches as a user does: the search form lists all its
// rows and the row whose `coluna` holds `valor` is chosen with Enter; an
// invalid value cancels the search. `tabelas`, when given, collects the
// table each search ran on. Other modal forms are cancelled.
inline void escolherNaPesquisa(const QString& coluna, const QVariant& valor, QStringList* tabelas = nullptr)
{
    ModalRunner::setDriver([coluna, valor, tabelas](QDialog& d) {
        auto* pesquisa = qobject_cast<ui::TfgpPesqQ*>(&d);
        if (!pesquisa)
            return int(QDialog::Rejected);
        pesquisa->show();
        if (tabelas)
            *tabelas << pesquisa->Tabela;
        if (!valor.isValid())
            return int(QDialog::Rejected);
        pesquisa->SpBtPesquisaClick();
        if (!pesquisa->query()->locate(coluna, valor))
            return int(QDialog::Rejected);
        pressKey(d.findChild<ui::TKvDBGrid*>(QStringLiteral("DBGrid1")), Qt::Key_Return);
        return d.result();
    });
}

}  // namespace kv::test
