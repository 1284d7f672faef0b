#pragma once

#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QStringList>
#include <QVariant>

#include <functional>

namespace kv::test {

// What the generic search showed when a test drove it.
struct SearchView {
    int grade = -1;      // the grid's layout number
    QString cadastro;    // the register form its button opens
    QStringList linhas;  // `coluna` of every listed row
};

// Runs `pesquisar`, which opens the generic search; the search lists every
// row its filters allow (as "Pesquisar" with nothing typed) and the row with
// `valor` in `coluna` is chosen (none: the search is cancelled).
inline SearchView chooseInSearch(const QString& coluna, const QVariant& valor,
                                 const std::function<void()>& pesquisar)
{
    SearchView v;
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& s = static_cast<ui::TfgpPesqQ&>(dialog);
        s.show();
        s.SpBtPesquisaClick();
        v.grade = s.grid()->CodGrid();
        v.cadastro = s.FormCadastro;
        db::DataSet* q = s.query();
        for (int i = 1; i <= q->recordCount(); ++i) {
            q->setRecNo(i);
            v.linhas << q->value(coluna).toString().trimmed();
        }
        if (!q->locate(coluna, valor))
            return int(QDialog::Rejected);
        s.DBGrid1DblClick();
        return s.result();
    });
    pesquisar();
    ModalRunner::setDriver({});
    return v;
}

}  // namespace kv::test
