#include "invoicing/forms/InvoiceHeaderPanel.h"

#include "invoicing/forms/TFrmClienteAvulso.h"
#include "platform/gui/ModalRunner.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/CarimbosNota.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/PagamentoVendedores.h"
#include "invoicing/ParceiroNota.h"
#include "invoicing/SerieNumeracao.h"
#include "invoicing/TdmNotaSaida.h"
#include "ui/forms/ProximoCampo.h"
#include "ui_InvoiceHeaderPanel.h"

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/CabecalhoLeitura.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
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
    montarDatasCarimbos();
    pesquisador_ = [](const QString& rotina, const ui::PresetArgs& args) {
        return ui::executarPreset(rotina, args);
    };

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
    connect(ui_->DBEdNF_NUMERO, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdNF_NUMEROExit);
    connect(ui_->DBEdNF_CONDICAO, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdNF_CONDICAOExit);
    connect(ui_->MaCfCodigo, &QLineEdit::textChanged, this, &InvoiceHeaderPanel::MaCfCodigoChange);
    connect(chkDtSaida, &QCheckBox::clicked, this, &InvoiceHeaderPanel::chkDtSaidaClick);
    connect(ui_->EdFo_registro, &QLineEdit::textChanged, this, &InvoiceHeaderPanel::EdFo_registroChange);
    connect(DBEdNF_DTAEMISSAO, &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdNF_DTAEMISSAOExit);
    connect(DBEdNF_DTASAIDA, &QLineEdit::textEdited, this, &InvoiceHeaderPanel::QuNfSaidaNF_DTASAIDASetText);
    connect(DBEdCR_CARIMBO[0], &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdCR_CARIMBO01Exit);
    connect(DBEdCR_CARIMBO[1], &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdCR_CARIMBO02Exit);
    connect(DBEdCR_CARIMBO[2], &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdCR_CARIMBO03Exit);
    connect(DBEdCR_CARIMBO[3], &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdCR_CARIMBO04Exit);
    connect(DBEdCR_CARIMBO[4], &QLineEdit::editingFinished, this, &InvoiceHeaderPanel::DBEdCR_CARIMBO05Exit);
    for (QLineEdit* e : {ui_->DBEdNF_CONDICAO, DBEdNF_DTASAIDA, DBEdNF_HORASAIDA, ui_->DBEditComissao1,
                         ui_->DBEditComissao2})
        e->installEventFilter(this);
    for (const EditsVendedor& v : edits)
        v.codigo->installEventFilter(this);

    adicionarPesquisa(ui_->MaCfCodigo, "SpCliente", &InvoiceHeaderPanel::SpClienteClick);
    adicionarPesquisa(ui_->MaOd_Registro, "SpOd_Registro", &InvoiceHeaderPanel::SpOd_RegistroClick);
    adicionarPesquisa(ui_->MaNo_Registro, "SpNF_NATUREZA", &InvoiceHeaderPanel::SpNF_NATUREZAClick);
    adicionarPesquisa(ui_->DBEdNF_EMPRESADES, "SpEmpresa", &InvoiceHeaderPanel::SpEmpresaClick);
    adicionarPesquisa(ui_->EdVe_Registro, "SpVendedor", &InvoiceHeaderPanel::SpVendedorClick);
    adicionarPesquisa(ui_->EdVe_Registro2, "SpVendedor2", &InvoiceHeaderPanel::SpVendedor2Click);
    adicionarPesquisa(ui_->EdVe_Registro3, "SpVendedor3", &InvoiceHeaderPanel::SpVendedor3Click);
    adicionarPesquisa(ui_->EdVe_Registro4, "SpVendedor4", &InvoiceHeaderPanel::SpVendedor4Click);
    adicionarPesquisa(ui_->EdComprador, "SpComprador", &InvoiceHeaderPanel::SpCompradorClick);
    adicionarPesquisa(ui_->EvPedido, "SpPedido", &InvoiceHeaderPanel::SpPedidoClick);
    adicionarPesquisa(ui_->EdFo_registro, "SpNF_FORMAFPG", &InvoiceHeaderPanel::SpNF_FORMAFPGClick);
    adicionarPesquisa(ui_->MaTr_Registro, "SpNF_TRANSPORTADORA", &InvoiceHeaderPanel::SpNF_TRANSPORTADORAClick);
    adicionarPesquisa(DBEdCR_CARIMBO[0], "SpCr_CARIMBO01", &InvoiceHeaderPanel::SpCr_CARIMBO01Click);
    adicionarPesquisa(DBEdCR_CARIMBO[1], "SpCR_CARIMBO02", &InvoiceHeaderPanel::SpCR_CARIMBO02Click);
    adicionarPesquisa(DBEdCR_CARIMBO[2], "SpBtCR_CARIMBO03", &InvoiceHeaderPanel::SpBtCR_CARIMBO03Click);
    adicionarPesquisa(DBEdCR_CARIMBO[3], "SpBtCR_CARIMBO04", &InvoiceHeaderPanel::SpBtCR_CARIMBO04Click);
    adicionarPesquisa(DBEdCR_CARIMBO[4], "SpBtCR_CARIMBO05", &InvoiceHeaderPanel::SpBtCR_CARIMBO05Click);
    atualizar();
}

void InvoiceHeaderPanel::montarDatasCarimbos()
{
    db::DataSet* h = &dm_.QuNfSaida;
    auto* grupo = new QGroupBox(QStringLiteral("Datas e Carimbos"), this);
    grupo->setObjectName(QStringLiteral("gbDatasCarimbos"));
    auto* grade = new QGridLayout(grupo);
    auto editar = [&](const char* nome, const char* campo, int largura) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(largura);
        binders_.push_back(new db::FieldBinder(h, QLatin1String(campo), e));
        return e;
    };
    DBEdNF_DTAEMISSAO = editar("DBEdNF_DTAEMISSAO", "NF_DTAEMISSAO", 200);
    DBEdNF_DTAEMISSAO->setMinimumWidth(170);
    DBEdNF_DTASAIDA = editar("DBEdNF_DTASAIDA", "NF_DTASAIDA", 100);
    DBEdNF_HORASAIDA = editar("DBEdNF_HORASAIDA", "NF_HORASAIDA", 60);
    DBEdNF_HORASAIDA->setMaxLength(4);
    chkDtSaida = new QCheckBox(QStringLiteral("Data Saída"), grupo);
    chkDtSaida->setObjectName(QStringLiteral("chkDtSaida"));
    chkDtSaida->setChecked(true);
    grade->addWidget(new QLabel(QStringLiteral("Emissão"), grupo), 0, 0);
    grade->addWidget(DBEdNF_DTAEMISSAO, 0, 1);
    grade->addWidget(chkDtSaida, 0, 2);
    grade->addWidget(DBEdNF_DTASAIDA, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Hora"), grupo), 0, 4);
    grade->addWidget(DBEdNF_HORASAIDA, 0, 5);
    for (int i = 0; i < 5; ++i) {
        const QByteArray nome = QByteArray("DBEdCR_CARIMBO0") + QByteArray::number(i + 1);
        const QByteArray campo = QByteArray("CR_CARIMBO0") + QByteArray::number(i + 1);
        DBEdCR_CARIMBO[i] = editar(nome.constData(), campo.constData(), 90);
        auto* rotulo = new QLabel(QStringLiteral("Carimbo %1").arg(i + 1, 2, 10, QLatin1Char('0')), grupo);
        rotulo->setObjectName(QStringLiteral("lblCarimbo%1").arg(i + 1));
        grade->addWidget(rotulo, 1 + i / 3, (i % 3) * 2);
        grade->addWidget(DBEdCR_CARIMBO[i], 1 + i / 3, (i % 3) * 2 + 1);
    }
    auto* memos = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* m = new QPlainTextEdit(grupo);
        m->setObjectName(QStringLiteral("mmCarimbo%1").arg(i + 1));
        m->setPlaceholderText(QStringLiteral("Carimbo %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Five lines of a stamp, whole.
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 5 + int(m->document()->documentMargin() * 2) +
                          m->frameWidth() * 2 + 2);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->installEventFilter(this);
        mmCarimbo[i] = m;
        memos->addWidget(m);
    }
    grade->addLayout(memos, 3, 0, 1, 7);
    grade->setColumnStretch(6, 1);
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout()))
        principal->insertWidget(2, grupo);
}

void InvoiceHeaderPanel::adicionarPesquisa(QLineEdit* edit, const char* nome, void (InvoiceHeaderPanel::*clique)())
{
    // Room for the button beside the code.
    if (edit->maximumWidth() < QWIDGETSIZE_MAX)
        edit->setMaximumWidth(edit->maximumWidth() + 26);
    edit->setMinimumWidth(std::min(edit->maximumWidth(), edit->minimumWidth() + 26));
    QAction* a = edit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    a->setObjectName(QLatin1String(nome));
    a->setToolTip(QStringLiteral("Pesquisar (F2)"));
    connect(a, &QAction::triggered, this, clique);
    edit->installEventFilter(this);
    pesquisas_.emplace_back(edit, clique);
}

bool InvoiceHeaderPanel::editando() const
{
    return dm_.QuNfSaida.isEditing();
}

ui::PresetResults InvoiceHeaderPanel::pesquisar(const char* rotina, const ui::PresetArgs& args)
{
    if (!pesquisador_)
        return {};
    return pesquisador_(QLatin1String(rotina), args);
}

InvoiceHeaderPanel::~InvoiceHeaderPanel()
{
    // Closing takes the focus away from an edit: no rule runs then.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
    ui_->cbCliFor->removeEventFilter(this);
    for (QPlainTextEdit* m : mmCarimbo)
        m->removeEventFilter(this);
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
    const db::DataSet& h = dm_.QuNfSaida;
    for (int i = 0; i < 4; ++i) {
        const QString texto = LinhasCarimbo(dm_, i + 1);
        if (SemLinhasEmBranco(mmCarimbo[i]->toPlainText()) != SemLinhasEmBranco(texto))
            mmCarimbo[i]->setPlainText(texto);
        mmCarimbo[i]->setReadOnly(!editando());
        // A memo shows once its slot holds a stamp or a text.
        const bool comCarimbo =
            h.isOpen() && !h.isEmpty() && h.field(QStringLiteral("CR_CARIMBO0%1").arg(i + 1)).asInteger() > 0;
        mmCarimbo[i]->setVisible(comCarimbo || !SemLinhasEmBranco(texto).isEmpty());
    }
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
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
        for (const auto& [edit, clique] : pesquisas_)
            if (edit == watched) {
                (this->*clique)();
                return true;
            }
    if (event->type() == QEvent::FocusIn && !atualizando_) {
        if (watched == ui_->DBEdNF_CONDICAO)
            DBEdNF_CONDICAOEnter();
        else if (watched == DBEdNF_DTASAIDA || watched == DBEdNF_HORASAIDA)
            DBEdNF_DTASAIDAEnter();
        else if (watched == ui_->DBEditComissao1)
            DBEditComissao1Enter();
        else if (watched == ui_->DBEditComissao2)
            DBEditComissao2Enter();
        const auto edits = vendedores(*ui_);
        for (int i = 0; i < 4; ++i)
            if (watched == edits[i].codigo)
                EdVe_RegistroEnter(i + 1);
    }
    if (event->type() == QEvent::FocusOut && !atualizando_)
        for (int i = 0; i < 4; ++i)
            if (watched == mmCarimbo[i])
                mmCarimboExit(i + 1);
    if (event->type() == QEvent::KeyPress)
        for (int i = 0; i < 4; ++i)
            if (watched == mmCarimbo[i] && !mmCarimboKeyDown(i + 1, static_cast<QKeyEvent*>(event)))
                return true;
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
    MaCfCodigoChange();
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

void InvoiceHeaderPanel::DBEdNF_NUMEROExit()
{
    if (atualizando_)
        return;
    const bool aceito = SairNumero(dm_, false);
    atualizar();
    if (!aceito)
        ui_->dbeSerie->setFocus();
}

void InvoiceHeaderPanel::DBEdNF_CONDICAOEnter()
{
    EntrarCondicao(dm_);
    atualizar();
}

void InvoiceHeaderPanel::DBEdNF_CONDICAOExit()
{
    if (atualizando_)
        return;
    const bool aceita = SairCondicao(dm_);
    atualizar();
    if (!aceita)
        ui_->DBEdNF_CONDICAO->setFocus();
}

void InvoiceHeaderPanel::DBEdNF_DTASAIDAEnter()
{
    if (!editando())
        return;
    EntrarDataSaida(dm_, QDateTime::currentDateTime());
    atualizar();
}

void InvoiceHeaderPanel::chkDtSaidaClick(bool marcado)
{
    const bool habilitar = MarcarDataSaida(dm_, marcado);
    DBEdNF_DTASAIDA->setEnabled(habilitar);
    DBEdNF_HORASAIDA->setEnabled(habilitar);
    atualizar();
}

void InvoiceHeaderPanel::MaCfCodigoChange()
{
    clienteNota_ = ClienteDaNota(dm_);
    const QString cidade = clienteNota_.value(QStringLiteral("CL_CIDADE")).toString().trimmed();
    ui_->StCliente->setToolTip(cidade.isEmpty() ? QString() : cidade);
}

void InvoiceHeaderPanel::SpClienteClick()
{
    ui::PresetArgs a;
    const bool fornecedor = dm_.formulario.tela.tipoParceiro == 1;
    a.formCadastro = fornecedor ? QStringLiteral("TfrmCadFornecedores") : QStringLiteral("TfrmCadClientes");
    a.empresa = configuracaoEmpresa().CECODEMP;
    const ui::PresetResults r =
        pesquisar(fornecedor ? "PesquisaFornecedorReduzido" : "PesquisaClienteReduzido", a);
    if (r.codigo.trimmed().isEmpty() || !editando())
        return;
    ui_->MaCfCodigo->setText(r.codigo.trimmed());
    dm_.formulario.tela.codigoParceiro = r.codigo.trimmed();
    dm_.QuNfSaida.setValue(QStringLiteral("CFCODIGO"), codigoDigitado(r.registro));
    if (fornecedor)
        CarregarFornecedor(dm_);
    else
        CarregarCliente(dm_);
    atualizar();
    MaCfCodigoChange();
    if (ui_->MaOd_Registro->isVisible())
        ui_->MaCfCodigo->setFocus();
}

void InvoiceHeaderPanel::SpOd_RegistroClick()
{
    ui::PresetArgs a;
    const bool fornecedor = dm_.formulario.tela.tipoParceiro == 1;
    a.formCadastro = fornecedor ? QStringLiteral("TfrmCadOpEntrada") : QStringLiteral("TfrmCadOpSaida");
    a.empresa = configuracaoEmpresa().CECODEMP;
    const ui::PresetResults r = pesquisar(fornecedor ? "PesquisaOperacaoEntrada" : "PesquisaOperacaoSaida", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    ui_->MaOd_Registro->setText(r.codigo.trimmed());
    MaOd_RegistroExit();
}

void InvoiceHeaderPanel::SpNF_NATUREZAClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadNaturezaOperacao");
    const ui::PresetResults r = pesquisar("PesquisaNaturezaOperacao", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    ui_->MaNo_Registro->setText(r.codigo.trimmed());
    MaNo_RegistroExit();
}

void InvoiceHeaderPanel::SpEmpresaClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadEmpresas");
    const ui::PresetResults r = pesquisar("PesquisaEmpresa", a);
    if (r.codigo.trimmed().isEmpty() || !editando())
        return;
    dm_.QuNfSaida.setValue(QStringLiteral("NF_EMPRESADES"), r.codigo.trimmed());
    atualizar();
    DBEdNF_EMPRESADESExit();
}

void InvoiceHeaderPanel::pesquisarVendedor(int n)
{
    dm_.formulario.tela.vendedorAtual = n;
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadVendedores");
    const ui::PresetResults r = pesquisar("PesquisaVendedor", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    vendedores(*ui_)[n - 1].codigo->setText(r.codigo.trimmed());
    EdVe_RegistroExit(n);
}

void InvoiceHeaderPanel::SpVendedorClick() { pesquisarVendedor(1); }
void InvoiceHeaderPanel::SpVendedor2Click() { pesquisarVendedor(2); }
void InvoiceHeaderPanel::SpVendedor3Click() { pesquisarVendedor(3); }
void InvoiceHeaderPanel::SpVendedor4Click() { pesquisarVendedor(4); }

void InvoiceHeaderPanel::SpCompradorClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadCompradores");
    a.empresa = configuracaoEmpresa().CECODEMP;
    const ui::PresetResults r = pesquisar("PesquisaComprador", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    ui_->EdComprador->setText(r.codigo.trimmed());
    EdCompradorExit();
}

void InvoiceHeaderPanel::SpPedidoClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfmCadPedidoVendas");
    const bool comCliente = !ui_->MaCfCodigo->text().trimmed().isEmpty();
    if (comCliente)
        a.valor = QString::number(dm_.QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger());
    const ui::PresetResults r = pesquisar(comCliente ? "PesquisaPedidoPendenteCliente" : "PesquisaPedidoPendente", a);
    if (r.codigo.trimmed().isEmpty() || !editando())
        return;
    dm_.QuNfSaida.setValue(QStringLiteral("NF_NUMEROPEDIDO"), codigoDigitado(r.codigo));
    atualizar();
    ui_->MaOd_Registro->setFocus();
    EvPedidoExit();
}

void InvoiceHeaderPanel::SpNF_FORMAFPGClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadFormaPagto");
    const ui::PresetResults r = pesquisar("PesquisaFormaPagamento", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    ui_->EdFo_registro->setText(r.codigo.trimmed());
    EdFo_registroExit();
}

void InvoiceHeaderPanel::SpNF_TRANSPORTADORAClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadTransportadora");
    const ui::PresetResults r = pesquisar("PesquisaTransportadora", a);
    if (r.codigo.trimmed().isEmpty())
        return;
    ui_->MaTr_Registro->setText(r.codigo.trimmed());
    MaTr_RegistroExit();
}

ui::PresetResults InvoiceHeaderPanel::pesquisarPreset(const QString& rotina, const ui::PresetArgs& args)
{
    return pesquisar(rotina.toLatin1().constData(), args);
}

std::array<QString, 4> InvoiceHeaderPanel::textosCarimbos() const
{
    return {mmCarimbo[0]->toPlainText(), mmCarimbo[1]->toPlainText(), mmCarimbo[2]->toPlainText(),
            mmCarimbo[3]->toPlainText()};
}

bool InvoiceHeaderPanel::CarregarCarimbo(int n, QString* memo5)
{
    const int codigo = codigoDigitado(DBEdCR_CARIMBO[n - 1]->text());
    QString texto = n < 5 ? mmCarimbo[n - 1]->toPlainText() : (memo5 ? *memo5 : QString());
    const bool achado = invoicing::CarregarCarimbo(
        dm_, n, codigo, texto, {mmCarimbo[0]->toPlainText(), mmCarimbo[1]->toPlainText()});
    if (n < 5) {
        if (texto != mmCarimbo[n - 1]->toPlainText())
            mmCarimbo[n - 1]->setPlainText(texto);
        // What the memo shows is what the invoice keeps.
        GravarLinhasCarimbo(dm_, n, texto);
        if (achado)
            mmCarimbo[n - 1]->setVisible(true);
    } else if (memo5) {
        *memo5 = texto;
    }
    atualizar();
    return achado;
}

void InvoiceHeaderPanel::pesquisarCarimbo(int n)
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadCarimbos");
    const ui::PresetResults r = pesquisar("PesquisaCarimbo", a);
    const int carimbo = codigoDigitado(r.registro.isEmpty() ? r.codigo : r.registro);
    if (carimbo == 0 || !editando())
        return;
    DBEdCR_CARIMBO[n - 1]->setText(QString::number(carimbo));
    if (n < 5)
        CarregarCarimbo(n);
    else
        emit carimbo5Procurado();
}

void InvoiceHeaderPanel::SpCr_CARIMBO01Click() { pesquisarCarimbo(1); }
void InvoiceHeaderPanel::SpCR_CARIMBO02Click() { pesquisarCarimbo(2); }
void InvoiceHeaderPanel::SpBtCR_CARIMBO03Click() { pesquisarCarimbo(3); }
void InvoiceHeaderPanel::SpBtCR_CARIMBO04Click() { pesquisarCarimbo(4); }
void InvoiceHeaderPanel::SpBtCR_CARIMBO05Click() { pesquisarCarimbo(5); }

void InvoiceHeaderPanel::EdFo_registroChange()
{
    LembrarFormaPagto(dm_);
}

void InvoiceHeaderPanel::DBEdNF_DTAEMISSAOExit()
{
    if (atualizando_)
        return;
    SairDataEmissao(dm_);
}

void InvoiceHeaderPanel::EdVe_RegistroEnter(int n)
{
    dm_.formulario.tela.vendedorAtual = n;
}

void InvoiceHeaderPanel::entrarComissao(int n)
{
    if (PularComissao(dm_, n))
        kv::ui::avancarCampo(this);
}

void InvoiceHeaderPanel::DBEditComissao1Enter()
{
    entrarComissao(1);
}
void InvoiceHeaderPanel::DBEditComissao2Enter()
{
    entrarComissao(2);
}

void InvoiceHeaderPanel::QuNfSaidaNF_DTASAIDASetText(const QString& texto)
{
    if (!atualizando_)
        DigitarDataSaida(dm_, texto);
}

void InvoiceHeaderPanel::sairCarimbo(int n)
{
    if (atualizando_)
        return;
    QLineEdit* edit = DBEdCR_CARIMBO[n - 1];
    const int carimbo = codigoDigitado(edit->text());
    if (carimbo > 0 && editando()) {
        if (n < 5)
            CarregarCarimbo(n);
        else
            emit carimbo5Procurado();
    }
    if (n < 5)
        emit carimboDeixado(n, ui::IgnorarValidacao(edit));
}

void InvoiceHeaderPanel::DBEdCR_CARIMBO01Exit()
{
    sairCarimbo(1);
}
void InvoiceHeaderPanel::DBEdCR_CARIMBO02Exit()
{
    sairCarimbo(2);
}
void InvoiceHeaderPanel::DBEdCR_CARIMBO03Exit()
{
    sairCarimbo(3);
}
void InvoiceHeaderPanel::DBEdCR_CARIMBO04Exit()
{
    sairCarimbo(4);
}
void InvoiceHeaderPanel::DBEdCR_CARIMBO05Exit()
{
    sairCarimbo(5);
}

void InvoiceHeaderPanel::mmCarimboExit(int n)
{
    GravarLinhasCarimbo(dm_, n, mmCarimbo[n - 1]->toPlainText());
}

bool InvoiceHeaderPanel::mmCarimboKeyDown(int n, QKeyEvent* event)
{
    QPlainTextEdit* memo = mmCarimbo[n - 1];
    const QTextCursor cursor = memo->textCursor();
    const int linha = cursor.blockNumber();
    const int coluna = cursor.positionInBlock();
    const QString texto = memo->toPlainText();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && CaractereCarimboAceito(texto, linha, QLatin1Char('\r')).proximoCampo) {
        // Enter on the last line leaves the memo for the next field.
        kv::ui::avancarCampo(this);
        return false;
    }
    if (!TeclaCarimboAceita(texto, linha, coluna, event->key()))
        return false;
    const QString digitado = event->text();
    if (digitado.isEmpty() || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
        (!digitado.at(0).isPrint() && digitado.at(0) != QLatin1Char('\r')))
        return true;
    const CaractereCarimbo c = CaractereCarimboAceito(texto, linha, digitado.at(0));
    if (c.proximoCampo)
        kv::ui::avancarCampo(this);
    return c.aceito;
}

}  // namespace kv::invoicing
