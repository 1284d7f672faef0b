#include "finance/bank/forms/BankForms.h"

#include "db/DataSet.h"
#include "finance/bank/forms/TfrmBancos.h"
#include "finance/bank/forms/TfrmCadCCorrente.h"
#include "ui/forms/RegisterForms.h"

namespace kv::finance::bank {

namespace {

template <typename Form> void registrar(const QString& nome, const QString& coluna)
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new Form;
        form->carregarDireitosDoForm();
        return form;
    };
    entry.locate = [coluna](QWidget& w, const ui::RegisterForms::Context& c) {
        if (auto* form = qobject_cast<Form*>(&w))
            form->LocalizarRegistro(c.list->value(coluna));
    };
    ui::RegisterForms::add(nome, std::move(entry));
}

}  // namespace

void installBankForms()
{
    registrar<TfrmBancos>(QStringLiteral("frmBancos"), QStringLiteral("BC_CODIGO"));
    registrar<TfrmCadCCorrente>(QStringLiteral("frmCadCCorrente"), QStringLiteral("CT_REGISTRO"));
}

}  // namespace kv::finance::bank
