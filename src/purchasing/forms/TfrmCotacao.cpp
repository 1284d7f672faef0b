/*
 * Runs the purchase quotation form as a switch between browsing and editing. The quotation lives
 * in the module's cotacao; the widgets hold a copy that mostrar writes out and that lerCabecalho
 * and CampoExit read back. Incluir or Editar turns editing on through Habilitar, Gravar checks the
 * header, stores it and turns editing off, and Cancelar reopens or closes what the module holds.
 * Participants are edited in a dialog that works on the same module, after which the grid is
 * filled again. Refusals and database errors raised by the module's actions become message boxes
 * here.
 */
#include "purchasing/forms/TfrmCotacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmParticipantesCotacao.h"
#include "purchasing/forms/TfrmRelCotacao.h"
#include "ui/ExitCheckScope.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace kv::purchasing {

namespace {

QString dataCotacao(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A rule's refusal is a warning, the server's an error with its own text.
bool executarNaCotacao(const std::function<void()>& acao)
{
    // The result tells the caller whether to go on: GravarClick stays in edit mode on false.
    // Exceptions of other types pass through.
    try {
        acao();
        return true;
    } catch (const CotacaoRecusada& e) {
        Aviso(e.texto());
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
    }
    return false;
}

}  // namespace

// Builds the widgets first and touches state last: setDireitos, Habilitar and mostrar use both the
// widgets and dm_, so they have to wait until all of these exist. The form opens in browse mode.
TfrmCotacao::TfrmCotacao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCotacao"));
    setWindowTitle(QString::fromUtf8("Cotação de Compra"));
    // An existing module instance is shared, so the form starts with whatever quotation it already
    // holds. Without one the form creates its own; proprio_ owns it and frees it with the form,
    // while dm_ is a plain pointer in both cases.
    dm_ = TDmCotacao::instancia();
    if (!dm_) {
        proprio_ = std::make_unique<TDmCotacao>();
        dm_ = proprio_.get();
    }
    dm_->ExecutarDataServer();
    auto* layout = new QVBoxLayout(this);
    const BarraCadastro barra = barraCadastro(this, layout);
    BtnIncluir = barra.incluir;
    BtnEditar = barra.editar;
    BtnExcluir = barra.excluir;
    BtnLocalizar = barra.localizar;

    auto* g = new QGridLayout;
    EdNumero = campoCompras(this, "EdNumero", 90);
    EdInicio = campoCompras(this, "EdInicio", 90, true);
    EdTermino = campoCompras(this, "EdTermino", 90, true);
    EdOperacao = campoCompras(this, "EdOperacao", 60);
    EdDescOperacao = campoCompras(this, "EdDescOperacao", 0, true);
    EdFilial = campoCompras(this, "EdFilial", 60);
    EdDescFilial = campoCompras(this, "EdDescFilial", 0, true);
    EdComprador = campoCompras(this, "EdComprador", 60);
    EdDescComprador = campoCompras(this, "EdDescComprador", 0, true);
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    MeObs->setMaximumHeight(60);
    g->addWidget(new QLabel(QString::fromUtf8("Nº Cotação"), this), 0, 0);
    g->addWidget(EdNumero, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Inicio"), this), 0, 2);
    g->addWidget(EdInicio, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Término"), this), 0, 4);
    g->addWidget(EdTermino, 0, 5);
    int linha = 1;
    // The three code fields take rows 1 to 3, with the descriptions spanning columns 2 to 5. linha
    // leaves the loop at 4, the row the notes then use.
    for (auto [rotulo, codigo, descricao] :
         {std::tuple{QStringLiteral("Op. Compra"), EdOperacao, EdDescOperacao},
          std::tuple{QStringLiteral("Filial"), EdFilial, EdDescFilial},
          std::tuple{QStringLiteral("Comprador"), EdComprador, EdDescComprador}}) {
        g->addWidget(new QLabel(rotulo, this), linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(descricao, linha, 2, 1, 4);
        ++linha;
    }
    g->addWidget(new QLabel(QStringLiteral("Obs"), this), linha, 0);
    g->addWidget(MeObs, linha, 1, 1, 5);
    layout->addLayout(g);

    layout->addWidget(new QLabel(QStringLiteral("Participantes"), this));
    auto* participantes = new QHBoxLayout;
    GridParticipantes = new QTableWidget(0, 5, this);
    GridParticipantes->setObjectName(QStringLiteral("GridParticipantes"));
    GridParticipantes->setHorizontalHeaderLabels(
        {QStringLiteral("Fornecedor"), QStringLiteral("Qtde de itens"), QStringLiteral("Valor Descto"),
         QStringLiteral("Valor do IPI"), QStringLiteral("Total")});
    GridParticipantes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridParticipantes->setSelectionMode(QAbstractItemView::SingleSelection);
    GridParticipantes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridParticipantes->horizontalHeader()->setStretchLastSection(true);
    participantes->addWidget(GridParticipantes, 1);
    auto* botoes = new QVBoxLayout;
    BtnIncluirParticipante = botaoCompras(this, "BtnIncluirParticipante", QStringLiteral("Inc&luir"));
    BtnAlterarParticipante = botaoCompras(this, "BtnAlterarParticipante", QStringLiteral("Al&terar"));
    BtnExcluirParticipante = botaoCompras(this, "BtnExcluirParticipante", QStringLiteral("Excl&uir"));
    for (QPushButton* b : {BtnIncluirParticipante, BtnAlterarParticipante, BtnExcluirParticipante})
        botoes->addWidget(b);
    botoes->addStretch();
    participantes->addLayout(botoes);
    layout->addLayout(participantes, 1);
    auto* rodape = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addStretch();
    for (QPushButton* b : {BtnImprimir, BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    layout->addLayout(rodape);

    connect(BtnIncluir, &QPushButton::clicked, this, &TfrmCotacao::IncluirClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TfrmCotacao::EditarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TfrmCotacao::ExcluirClick);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmCotacao::LocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCotacao::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCotacao::CancelarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmCotacao::ImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnIncluirParticipante, &QPushButton::clicked, this, &TfrmCotacao::IncluirParticipanteClick);
    connect(BtnAlterarParticipante, &QPushButton::clicked, this, &TfrmCotacao::AlterarParticipanteClick);
    connect(BtnExcluirParticipante, &QPushButton::clicked, this, &TfrmCotacao::ExcluirParticipanteClick);
    connect(GridParticipantes, &QTableWidget::cellDoubleClicked, this, &TfrmCotacao::VerParticipante);
    // A search writes the chosen code into its field and leaves the field alone when the code is
    // blank. The check comes later, from CampoExit on loss of focus or from conferirCabecalho.
    ui::adicionarPesquisa(EdOperacao, QStringLiteral("SbOperacao"), [this] {
        QString codigo, registro;
        ui::PesquisaOperacaoEntrada(QString(), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
        if (!codigo.trimmed().isEmpty())
            EdOperacao->setText(codigo.trimmed());
    });
    ui::adicionarPesquisa(EdFilial, QStringLiteral("SbFilial"), [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            EdFilial->setText(codigo.trimmed());
    });
    ui::adicionarPesquisa(EdComprador, QStringLiteral("SbComprador"), [this] {
        QString codigo, registro;
        ui::PesquisaComprador(QString(), codigo, EdFilial->text().trimmed(), registro);
        if (!codigo.trimmed().isEmpty())
            EdComprador->setText(codigo.trimmed());
    });
    // These are the fields CampoExit knows how to check; the number is tested in conferirCabecalho
    // instead.
    for (QLineEdit* campo : {EdOperacao, EdComprador, EdFilial})
        campo->installEventFilter(this);
    ui::enterAvancaCampo(this);
    setDireitos(direitosDoFormulario(QStringLiteral("frmCotacao")));
    Habilitar(false);
    mostrar();
    resize(860, 600);
}

// Defined here because the header just forward-declares TDmCotacao, and the unique_ptr needs the
// complete type to delete it.
TfrmCotacao::~TfrmCotacao() = default;

void TfrmCotacao::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    Habilitar(editando_);
}

// The one place that sets editando_, which the click handlers, CampoExit and closeEvent test. It
// reads novo() and aberto from the module, so callers must first bring the module to its new
// state: called before NovaCotacao, it would judge EdNumero by the previous quotation.
void TfrmCotacao::Habilitar(bool editando)
{
    editando_ = editando;
    for (QWidget* w : std::initializer_list<QWidget*>{EdOperacao, EdFilial, EdComprador, MeObs,
                                                      BtnIncluirParticipante, BtnAlterarParticipante,
                                                      BtnExcluirParticipante, BtnGravar, BtnCancelar})
        w->setEnabled(editando);
    // The number can be typed for a new quotation alone; lerCabecalho follows the same rule and
    // keeps a stored number.
    EdNumero->setEnabled(editando && dm_->cotacao.novo());
    BtnIncluir->setEnabled(!editando && direitos_.Incluir);
    BtnEditar->setEnabled(!editando && direitos_.Editar);
    BtnExcluir->setEnabled(!editando && direitos_.Excluir);
    BtnLocalizar->setEnabled(!editando && direitos_.Localizar);
    BtnImprimir->setEnabled(!editando && dm_->aberto && !dm_->cotacao.novo());
}

// Redraws the form from the module and discards what was typed, so text worth keeping must go
// through lerCabecalho first.
void TfrmCotacao::mostrar()
{
    const CotacaoCompra& c = dm_->cotacao;
    // Zero stands for no number and shows blank; 42 shows as 000042.
    EdNumero->setText(c.CO_NUMERO ? StrZero(c.CO_NUMERO, 6) : QString());
    EdInicio->setText(dataCotacao(c.CO_DATA));
    EdTermino->setText(dataCotacao(c.CO_DTVALIDADE));
    EdOperacao->setText(c.OE_CODIGO);
    EdDescOperacao->setText(c.OE_DESCRICAO);
    EdFilial->setText(c.CECODEMP);
    EdDescFilial->setText(c.EM_RAZAO);
    EdComprador->setText(c.CO_CODIGO);
    EdDescComprador->setText(c.CO_DESCRICAO);
    MeObs->setPlainText(c.CO_OBS);
    mostrarParticipantes();
}

void TfrmCotacao::mostrarParticipantes()
{
    // Read before setRowCount, because shrinking the grid can move or clear the current row.
    const int atual = GridParticipantes->currentRow();
    const std::vector<ParticipanteCotacao>& ps = dm_->cotacao.participantes;
    GridParticipantes->setRowCount(int(ps.size()));
    const QString mascara = QStringLiteral("#,###,##0.00");
    for (int r = 0; r < int(ps.size()); ++r) {
        const ParticipanteCotacao& p = ps[size_t(r)];
        const QStringList c{
            p.FO_FANTASIA.isEmpty() ? p.FO_RAZAO : p.FO_FANTASIA, ui::formatNumber(p.TotalQtde(), mascara),
            ui::formatNumber(p.TotalDesconto(), mascara), ui::formatNumber(p.TotalIpi(), mascara),
            ui::formatNumber(p.TotalGeral(), mascara)};
        for (int k = 0; k < c.size(); ++k)
            GridParticipantes->setItem(r, k, new QTableWidgetItem(c[k]));
    }
    // Keeps the selection in range: with row 4 selected and four participants left, the clamp
    // gives row 3; with nothing selected, -1 becomes 0. An empty list is left out because
    // std::clamp requires an upper bound, here -1, that is not below the lower one.
    if (!ps.empty())
        GridParticipantes->setCurrentCell(std::clamp(atual, 0, int(ps.size()) - 1), 0);
}

// Copies the editable header fields into the module without checking them. Dates and descriptions
// are not read back; they belong to the module. A blank number becomes 0.
void TfrmCotacao::lerCabecalho()
{
    CotacaoCompra& c = dm_->cotacao;
    if (c.novo())
        c.CO_NUMERO = EdNumero->text().trimmed().toInt();
    c.OE_CODIGO = EdOperacao->text().trimmed();
    c.CECODEMP = EdFilial->text().trimmed();
    c.CO_CODIGO = EdComprador->text().trimmed();
    c.CO_OBS = MeObs->toPlainText();
}

// The gate before GravarClick and IncluirParticipanteClick. The number's format is tested before
// lerCabecalho, whose toInt would turn "12a" into 0, the same value as a blank field. A blank
// number is let through to the module.
bool TfrmCotacao::conferirCabecalho()
{
    const QString numero = EdNumero->text().trimmed();
    bool ok = true;
    if (dm_->cotacao.novo() && !numero.isEmpty())
        numero.toInt(&ok);
    if (!ok) {
        Aviso(QString::fromUtf8("Nº Cotação: informe um número inteiro."));
        EdNumero->setFocus();
        return false;
    }
    lerCabecalho();
    try {
        dm_->ConferirCabecalho();
    } catch (const CotacaoRecusada& e) {
        Aviso(e.texto());
        // The fields are redrawn with what the module holds after its checks, and then the focus
        // goes to the field the refusal names. A name not listed below leads to EdNumero.
        mostrar();
        const QString campo = e.campo();
        QWidget* foco = campo == QLatin1String("OE_CODIGO")   ? static_cast<QWidget*>(EdOperacao)
                        : campo == QLatin1String("CO_CODIGO") ? EdComprador
                        : campo == QLatin1String("CECODEMP")  ? EdFilial
                                                              : EdNumero;
        foco->setFocus();
        return false;
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return false;
    }
    mostrar();
    return true;
}

// True needs both: no exception from Abrir, and a quotation open afterwards. The form is redrawn
// and set to browse in either case, so it matches the module even after a failure.
bool TfrmCotacao::AbrirCotacao(int coRegistro)
{
    const bool achou = executarNaCotacao([&] { dm_->Abrir(coRegistro); }) && dm_->aberto;
    mostrar();
    Habilitar(false);
    return achou;
}

void TfrmCotacao::IncluirClick()
{
    // NovaCotacao comes before Habilitar, which enables EdNumero by asking the module for novo().
    // The focus comes last, since a disabled field cannot take it.
    dm_->NovaCotacao(users::configModulos().Usuario);
    mostrar();
    Habilitar(true);
    EdNumero->setFocus();
}

void TfrmCotacao::EditarClick()
{
    if (!dm_->aberto || dm_->cotacao.novo())
        return;
    // The module answers with the reason as text; an empty one lets the edit begin.
    const QString recusa = dm_->RecusaEdicao();
    if (!recusa.isEmpty()) {
        MessageService::information(configuracaoEmpresa().caption, recusa);
        return;
    }
    Habilitar(true);
}

void TfrmCotacao::ExcluirClick()
{
    if (!dm_->aberto || dm_->cotacao.novo())
        return;
    if (dm_->UsadaEmPedido()) {
        Aviso(QString::fromUtf8("Já existe um pedido para esta cotação!!!"));
        return;
    }
    if (!Confirma(QString::fromUtf8("Deseja excluir a cotação ?")))
        return;
    executarNaCotacao([&] { dm_->Excluir(); });
    mostrar();
    Habilitar(false);
}

void TfrmCotacao::LocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaCotacao(QString(), codigo, configuracaoEmpresa().CECODEMP, registro);
    // registro, not codigo, carries the key AbrirCotacao takes. A blank one reads as 0, and the
    // current quotation stays.
    const int chave = registro.trimmed().toInt();
    if (chave != 0)
        AbrirCotacao(chave);
}

void TfrmCotacao::GravarClick()
{
    if (!editando_ || !conferirCabecalho())
        return;
    // A refused save returns with editing still on, so the data can be corrected or the edit
    // cancelled.
    if (!executarNaCotacao([&] { dm_->Gravar(); }))
        return;
    Habilitar(false);
    mostrar();
}

// Drops the edit by opening the stored quotation again through its key. With key 0 there is
// nothing to reopen, so the module is closed. Editing ends even if the reopening fails; the error
// box is then followed by whatever the module holds.
void TfrmCotacao::CancelarClick()
{
    const int chave = dm_->cotacao.CO_REGISTRO;
    if (chave != 0)
        executarNaCotacao([&] { dm_->Abrir(chave); });
    else
        dm_->Fechar();
    Habilitar(false);
    mostrar();
}

void TfrmCotacao::ImprimirClick()
{
    if (dm_->aberto && !dm_->cotacao.novo())
        TfrmRelCotacao::ImprimirCotacao(this, dm_->cotacao.CO_NUMERO, dm_->cotacao.CECODEMP);
}

void TfrmCotacao::IncluirParticipanteClick()
{
    // The header must pass before a participant is added. The check redraws the grid, but
    // mostrarParticipantes keeps the selected row, which then goes to the dialog as modelo; it is
    // -1 when the grid is empty.
    if (!editando_ || !conferirCabecalho())
        return;
    const int modelo = GridParticipantes->currentRow();
    int indice = -1;
    if (!executarNaCotacao([&] { indice = dm_->NovoParticipante(); }))
        return;
    // The first flag is true for a new participant; the second is false when VerParticipante opens
    // the dialog during browsing. The dialog's result is not examined: the grid is refilled either
    // way.
    TfrmParticipantesCotacao dialogo(*dm_, indice, true, modelo, true, this);
    ModalRunner::exec(dialogo);
    mostrarParticipantes();
}

void TfrmCotacao::AlterarParticipanteClick()
{
    const int linha = GridParticipantes->currentRow();
    // Grid rows follow the order of participantes, so the row is the index. The test also covers
    // no selection, where the row is -1.
    if (!editando_ || linha < 0 || linha >= int(dm_->cotacao.participantes.size()))
        return;
    TfrmParticipantesCotacao dialogo(*dm_, linha, false, -1, true, this);
    ModalRunner::exec(dialogo);
    mostrarParticipantes();
}

void TfrmCotacao::ExcluirParticipanteClick()
{
    const int linha = GridParticipantes->currentRow();
    if (!editando_ || linha < 0 || linha >= int(dm_->cotacao.participantes.size()))
        return;
    if (dm_->UsadaEmPedido()) {
        Aviso(QString::fromUtf8("Já existe um pedido para esta cotação!!!"));
        return;
    }
    if (!Confirma(QStringLiteral("Deseja Excluir o Item Selecionado?")))
        return;
    executarNaCotacao([&] { dm_->RemoverParticipante(linha); });
    mostrarParticipantes();
}

void TfrmCotacao::VerParticipante()
{
    const int linha = GridParticipantes->currentRow();
    if (editando_ || linha < 0 || linha >= int(dm_->cotacao.participantes.size()))
        return;
    TfrmParticipantesCotacao dialogo(*dm_, linha, false, -1, false, this);
    ModalRunner::exec(dialogo);
}

// Hands the typed code to the module, lets it check, then shows the code and name the module now
// holds, which may differ from the typed text. Outside an edit, or for a field that is none of the
// three, it accepts without a check.
bool TfrmCotacao::CampoExit(QLineEdit* campo)
{
    if (!editando_)
        return true;
    CotacaoCompra& c = dm_->cotacao;
    QLineEdit* descricao = nullptr;
    try {
        if (campo == EdOperacao) {
            descricao = EdDescOperacao;
            c.OE_CODIGO = campo->text().trimmed();
            dm_->ConferirOperacao();
            campo->setText(c.OE_CODIGO);
            descricao->setText(c.OE_DESCRICAO);
        } else if (campo == EdComprador) {
            descricao = EdDescComprador;
            c.CO_CODIGO = campo->text().trimmed();
            dm_->ConferirComprador();
            campo->setText(c.CO_CODIGO);
            descricao->setText(c.CO_DESCRICAO);
        } else if (campo == EdFilial) {
            descricao = EdDescFilial;
            c.CECODEMP = campo->text().trimmed();
            dm_->ConferirEmpresa();
            campo->setText(c.CECODEMP);
            descricao->setText(c.EM_RAZAO);
        }
    } catch (const CotacaoRecusada& e) {
        Aviso(e.texto());
        if (descricao)
            descricao->clear();
        // c refers to the module's own quotation, so this shows the code as the refused check left
        // it, not necessarily what was typed.
        campo->setText(campo == EdOperacao ? c.OE_CODIGO : campo == EdComprador ? c.CO_CODIGO : c.CECODEMP);
        campo->setFocus();
        return false;
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        campo->setFocus();
        return false;
    }
    return true;
}

bool TfrmCotacao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && editando_ && !ui::IgnorarValidacao(campo)) {
            // A warning box or setFocus inside CampoExit can cause further FocusOut events. A
            // check that starts while another is running is nested and skipped, so one mistake
            // does not raise a chain of boxes.
            ui::ExitCheckScope escopo;
            if (!escopo.nested())
                CampoExit(campo);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// BtnSair calls close(), so it comes through here too. Ignoring the event keeps the window open
// until the edit is saved or cancelled.
void TfrmCotacao::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::purchasing
