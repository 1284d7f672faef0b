#include "invoicing/forms/InvoiceHeaderPanel.h"

#include "invoicing/forms/TFrmClienteAvulso.h"
#include "platform/gui/ModalRunner.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/ParceiroNota.h"
#include "invoicing/SerieNumeracao.h"
#include "invoicing/TdmNotaSaida.h"
#include "ui_InvoiceHeaderPanel.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace kv::invoicing {

namespace {

struct EditsVendedor {
    QLineEdit* codigo;
    QLabel* descricao;
    QLabel* rotulo;
    QLineEdit* comissao;
    QLineEdit* mascara;
};

std::array<EditsVendedor, 4> vendedores(Ui::InvoiceHeaderPanel& u)
{
    return {{{u.EdVe_Registro, u.StVendedor, u.lblComissao1, u.DBEditComissao1, u.edComissao1},
             {u.EdVe_Registro2, u.StVendedor2, u.lblComissao2, u.DBEditComissao2, u.EdComissao2},
             {u.EdVe_Registro3, u.StVendedor3, u.lblComissao3, u.DBEditComissao3, u.EdComissao3},
             {u.EdVe_Registro4, u.StVendedor4, u.lblComissao4, u.DBEditComissao4, u.EdComissao4}}};
}

}  // namespace

InvoiceHeaderPanel::InvoiceHeaderPanel(TdmNotaSaida& dm, QWidget* parent)
    : QWidget(parent), dm_(dm), ui_(std::make_unique<Ui::InvoiceHeaderPanel>())
{
    ui_->setupUi(this);
    db::DataSet* h = &dm_.QuNfSaida;
    const std::pair<const char*, QLineEdit*> campos[] = {
        {"NF_SERIE", ui_->dbeSerie},
        {"NF_NUMERO", ui_->DBEdNF_NUMERO},
        {"NF_CONDICAO", ui_->DBEdNF_CONDICAO},
        {"NF_NUMEROPEDIDO", ui_->EvPedido},
        {"NF_EMPRESADES", ui_->DBEdNF_EMPRESADES},
        {"NF_LOCEMBARQUE", ui_->dbeLocEmbarque},
        {"NF_COMISSAO_VENDEDOR1", ui_->DBEditComissao1},
        {"NF_COMISSAO_VENDEDOR2", ui_->DBEditComissao2},
        {"NF_COMISSAO_VENDEDOR3", ui_->DBEditComissao3},
        {"NF_COMISSAO_VENDEDOR4", ui_->DBEditComissao4},
    };
    for (const auto& [campo, edit] : campos)
        binders_.push_back(new db::FieldBinder(h, QLatin1String(campo), edit));

    connect(ui_->cbCliFor, &QComboBox::activated, this, &InvoiceHeaderPanel::cbCliForChange);
    ui_->cbCliFor->installEventFilter(this);
    connect(ui_->MaCfCodigo, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::MaCfCodigoExit);
    connect(ui_->dbeSerie, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::dbeSerieExit);
    connect(ui_->MaOd_Registro, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::MaOd_RegistroExit);
    connect(ui_->MaNo_Registro, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::MaNo_RegistroExit);
    connect(ui_->DBEdNF_EMPRESADES, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdNF_EMPRESADESExit);
    connect(ui_->MaTr_Registro, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::MaTr_RegistroExit);
    connect(ui_->EdFo_registro, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::EdFo_registroExit);
    connect(ui_->EdComprador, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::EdCompradorExit);
    connect(ui_->EvPedido, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::EvPedidoExit);
    const auto edits = vendedores(*ui_);
    for (int i = 0; i < 4; ++i)
        connect(edits[i].codigo, &QLineEdit::editingFinished, this, [this, i] { EdVe_RegistroExit(i + 1); });
    atualizar();
}

InvoiceHeaderPanel::~InvoiceHeaderPanel()
{
    // Closing takes the focus away from an edit: no rule runs then.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
    ui_->cbCliFor->removeEventFilter(this);
}

void InvoiceHeaderPanel::atualizar()
{
    atualizando_ = true;
    const CabecalhoTela& t = dm_.formulario.tela;
    Ui::InvoiceHeaderPanel& u = *ui_;
    setWindowTitle(t.titulo.isEmpty() ? t.tituloBase : t.titulo);
    u.cbCliFor->setCurrentIndex(t.tipoParceiro);
    u.MaCfCodigo->setText(t.codigoParceiro);
    u.MaCfCodigo->setEnabled(t.codigoParceiroHabilitado);
    u.StCliente->setText(t.nomeParceiro);
    u.stUF->setText(t.ufParceiro);
    u.MaOd_Registro->setText(t.codigoOperacao);
    u.StOd_Registro->setText(t.descricaoOperacao);
    u.MaNo_Registro->setText(t.codigoNatureza);
    u.StNF_NATUREZA->setText(t.descricaoNatureza);
    for (QWidget* w : {static_cast<QWidget*>(u.lblEmpresaDestino), static_cast<QWidget*>(u.DBEdNF_EMPRESADES),
                       static_cast<QWidget*>(u.StEmpresa)})
        w->setVisible(t.mostrarEmpresaDestino);
    u.DBEdNF_EMPRESADES->setEnabled(t.mostrarEmpresaDestino);
    u.StEmpresa->setText(t.descricaoEmpresaDestino);
    for (QWidget* w : {static_cast<QWidget*>(u.lblLocEmbarque), static_cast<QWidget*>(u.dbeLocEmbarque),
                       static_cast<QWidget*>(u.dblUfembarque)})
        w->setVisible(t.mostrarLocalEmbarque);
    u.MaTr_Registro->setText(t.codigoTransportadora);
    u.StNF_TRANSPORTADORA->setText(t.descricaoTransportadora);
    u.EdFo_registro->setText(t.codigoFormaPagto);
    u.StNF_FORMAFPG->setText(t.descricaoFormaPagto);
    u.DBEdNF_CONDICAO->setInputMask(t.mascaraCondicao.isEmpty() ? QString() : QStringLiteral("99/99/9999;_"));
    const auto edits = vendedores(u);
    for (int i = 0; i < 4; ++i) {
        const CabecalhoTela::Vendedor& v = t.vendedores[i];
        edits[i].codigo->setText(v.codigo);
        edits[i].descricao->setText(v.descricao);
        edits[i].rotulo->setEnabled(!v.comissaoMascarada);
        edits[i].comissao->setEnabled(!v.comissaoMascarada);
        edits[i].comissao->setVisible(!v.comissaoMascarada);
        edits[i].mascara->setText(v.mascara);
        edits[i].mascara->setVisible(v.comissaoMascarada);
        edits[i].mascara->setEnabled(false);
    }
    u.pnVendedor->setVisible(t.mostrarVendedores);
    u.pnComprador->setVisible(t.mostrarComprador);
    u.EdComprador->setText(t.codigoComprador);
    u.stComprador->setText(t.descricaoComprador);
    for (db::FieldBinder* b : binders_)
        b->refresh();
    atualizando_ = false;
}

void InvoiceHeaderPanel::focar(const QString& nome)
{
    if (nome.isEmpty())
        return;
    if (auto* w = findChild<QWidget*>(nome); w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

void InvoiceHeaderPanel::cbCliForChange(int tipo)
{
    const QString foco = MudarTipoParceiro(dm_, tipo, false);
    atualizar();
    focar(foco);
}

void InvoiceHeaderPanel::cbCliForExit()
{
    if (dm_.formulario.tela.tipoParceiro != 2)
        return;
    // The walk-in consumer's own name and address, however the dialog closes.
    TFrmClienteAvulso dialogo(ClienteAvulsoDaNota(dm_), this);
    ModalRunner::exec(dialogo);
    GravarClienteAvulso(dm_, dialogo.dados());
    atualizar();
}

bool InvoiceHeaderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Opening the combo's own list is not leaving it.
    if (watched == ui_->cbCliFor && event->type() == QEvent::FocusOut && !atualizando_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        cbCliForExit();
    return QWidget::eventFilter(watched, event);
}

void InvoiceHeaderPanel::MaCfCodigoExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoParceiro = ui_->MaCfCodigo->text();
    const bool aceito = SairCodigoParceiro(dm_, false);
    atualizar();
    if (!aceito)
        ui_->MaCfCodigo->setFocus();
}

void InvoiceHeaderPanel::dbeSerieExit()
{
    if (atualizando_)
        return;
    const bool aceita = SairSerie(dm_, false, editaNumero_);
    atualizar();
    if (!aceita)
        ui_->dbeSerie->setFocus();
}

void InvoiceHeaderPanel::MaOd_RegistroExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoOperacao = ui_->MaOd_Registro->text();
    const SaidaOperacao saida = SairOperacao(dm_);
    atualizar();
    focar(saida.foco);
}

void InvoiceHeaderPanel::MaNo_RegistroExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoNatureza = ui_->MaNo_Registro->text();
    const bool aceita = SairNatureza(dm_, false);
    NaturezaImportacao(dm_);
    atualizar();
    if (!aceita)
        ui_->MaNo_Registro->setFocus();
}

void InvoiceHeaderPanel::DBEdNF_EMPRESADESExit()
{
    if (atualizando_)
        return;
    MostrarEmpresaDestino(dm_);
    atualizar();
}

void InvoiceHeaderPanel::MaTr_RegistroExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoTransportadora = ui_->MaTr_Registro->text();
    CarregarTransportadora(dm_);
    atualizar();
}

void InvoiceHeaderPanel::EdFo_registroExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoFormaPagto = ui_->EdFo_registro->text();
    const bool aceita = SairFormaPagto(dm_, false);
    atualizar();
    if (!aceita)
        ui_->EdFo_registro->setFocus();
}

void InvoiceHeaderPanel::EdVe_RegistroExit(int n)
{
    if (atualizando_)
        return;
    dm_.formulario.tela.vendedores[n - 1].codigo = vendedores(*ui_)[n - 1].codigo->text();
    const QString foco = SairVendedor(dm_, n);
    atualizar();
    focar(foco);
}

void InvoiceHeaderPanel::EdCompradorExit()
{
    if (atualizando_)
        return;
    dm_.formulario.tela.codigoComprador = ui_->EdComprador->text();
    CarregarComprador(dm_);
    atualizar();
}

void InvoiceHeaderPanel::EvPedidoExit()
{
    if (atualizando_ || !acoesPedido_.CarregarPedido)
        return;
    const QString foco = SairPedido(dm_, acoesPedido_, ui_->edtSufixo->text(), false);
    atualizar();
    focar(foco);
}

}  // namespace kv::invoicing
