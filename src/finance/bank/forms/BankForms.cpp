#include "finance/bank/forms/BankForms.h"

#include "db/DataSet.h"
#include "finance/bank/forms/TFrmRecalculoSaldo.h"
#include "finance/bank/forms/TFrmRelContaCorrente.h"
#include "finance/bank/forms/TFrmSelecaoCheque.h"
#include "finance/bank/forms/TFrmSelecaoCopia.h"
#include "finance/bank/forms/TFrmBaixaChequeAviso.h"
#include "finance/bank/forms/TFrmConsultaSaldo.h"
#include "finance/bank/forms/TFrmConsultaTransferencia.h"
#include "finance/bank/forms/TFRMCancelaCopiaCheque.h"
#include "finance/bank/forms/TFRMChequeAvulso.h"
#include "finance/bank/forms/TFRMEmissaoCheque.h"
#include "finance/bank/forms/TFrmCancelaCheque.h"
#include "finance/bank/forms/TFrmTela_RelSaldo.h"
#include "finance/bank/forms/TFrmTransferencia.h"
#include "finance/bank/forms/TFrmTransfRec.h"
#include "finance/bank/forms/TfrmBancos.h"
#include "finance/bank/forms/TfrmCadLactoBanco.h"
#include "finance/bank/forms/TfrmConsultaMovi.h"
#include "finance/bank/forms/TfrmCadCCorrente.h"
#include "finance/bank/forms/TfrmParamRelMovDesp.h"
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

template <typename Form> void registrarJanela(const QString& nome)
{
    ui::RegisterForms::Entry entry;
    entry.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new Form;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(nome, std::move(entry));
}

}  // namespace

void installBankForms()
{
    registrar<TfrmBancos>(QStringLiteral("frmBancos"), QStringLiteral("BC_CODIGO"));
    registrar<TfrmCadCCorrente>(QStringLiteral("frmCadCCorrente"), QStringLiteral("CT_REGISTRO"));
    ui::RegisterForms::addEntryPoint<TFrmTela_RelSaldo>(
        QStringLiteral("FrmTela_RelSaldo"), [](const ui::MenuRights&) { return new TFrmTela_RelSaldo; });
    ui::RegisterForms::Entry recalculo;
    recalculo.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRecalculoSaldo; };
    ui::RegisterForms::add(QStringLiteral("FrmRecalculoSaldo"), std::move(recalculo));
    ui::RegisterForms::Entry movDesp;
    movDesp.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmParamRelMovDesp; };
    ui::RegisterForms::add(QStringLiteral("frmParamRelMovDesp"), std::move(movDesp));
    ui::RegisterForms::Entry listagem;
    listagem.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmRelContaCorrente; };
    ui::RegisterForms::add(QStringLiteral("FrmRelContaCorrente"), std::move(listagem));
    // The cheque issue and its copies, opened by the payable title form and
    // the portfolio with their requests.
    ui::RegisterForms::addEntryPoint<TFrmSelecaoCheque>(
        QStringLiteral("FrmSelecaoCheque"), [](const ui::MenuRights&) { return new TFrmSelecaoCheque; });
    ui::RegisterForms::addEntryPoint<TFrmSelecaoCopia>(
        QStringLiteral("FrmSelecaoCopia"), [](const ui::MenuRights&) { return new TFrmSelecaoCopia; });
    ui::RegisterForms::Entry transferencia;
    transferencia.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TFrmTransfRec;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("FrmTransfRec"), std::move(transferencia));
    // The movement entry and the statement of movements, freed on closing.
    ui::RegisterForms::Entry lancamento;
    lancamento.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TfrmCadLactoBanco(nullptr, direitos);
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("frmCadLactoBanco"), std::move(lancamento));
    ui::RegisterForms::Entry extrato;
    extrato.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TfrmConsultaMovi;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setWindowState(Qt::WindowMaximized);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("frmConsultaMovi"), std::move(extrato));
    ui::RegisterForms::Entry entreContas;
    entreContas.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmTransferencia; };
    ui::RegisterForms::add(QStringLiteral("FrmTransferencia"), std::move(entreContas));
    ui::RegisterForms::Entry transferencias;
    transferencias.create = [](const ui::MenuRights& direitos) -> QWidget* {
        auto* form = new TFrmConsultaTransferencia(nullptr, direitos.Excluir);
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("FrmConsultaTransferencia"), std::move(transferencias));
    ui::RegisterForms::Entry saldos;
    saldos.create = [](const ui::MenuRights&) -> QWidget* { return new TFrmConsultaSaldo; };
    ui::RegisterForms::add(QStringLiteral("FrmConsultaSaldo"), std::move(saldos));
    ui::RegisterForms::Entry porDocumento;
    porDocumento.create = [](const ui::MenuRights&) -> QWidget* {
        auto* form = new TFrmBaixaChequeAviso;
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    };
    ui::RegisterForms::add(QStringLiteral("FrmBaixaChequeAviso"), std::move(porDocumento));
    // The cheque emission, the one-off cheque, the copy list and the
    // cancellation: menu windows, freed on closing.
    registrarJanela<TFRMEmissaoCheque>(QStringLiteral("FRMEmissaoCheque"));
    registrarJanela<TFRMChequeAvulso>(QStringLiteral("FRMChequeAvulso"));
    registrarJanela<TFRMCancelaCopiaCheque>(QStringLiteral("FRMCancelaCopiaCheque"));
    registrarJanela<TFrmCancelaCheque>(QStringLiteral("FrmCancelaCheque"));
    for (const char* janela : {"FrmConsultaTransferencia", "FRMCancelaCopiaCheque"})
        ui::RegisterForms::gateByMenuItem(QString::fromLatin1(janela));
}

}  // namespace kv::finance::bank
