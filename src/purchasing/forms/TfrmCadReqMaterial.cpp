/*
 * Shows and edits one material requisition at a time, header and items, held in a TDmRequisicao
 * that the form and its item dialog both work on. mostrar copies that requisition into the widgets
 * and lerCabecalho copies the typed header back, so typed text has to be read back before a redraw
 * or it is lost. Habilitar switches between viewing and editing. While editing, leaving a checked
 * field runs CampoExit through the event filter, and GravarClick checks the whole header again
 * before the data module saves. Items are addressed by their item number, not by grid row, because
 * the grid can be sorted.
 */
#include "purchasing/forms/TfrmCadReqMaterial.h"
#include "purchasing/forms/TfrmRelRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/ValidacaoRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TFItensReq.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QCloseEvent>
#include <QComboBox>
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

// An invalid moment gives an empty text, so an unset date shows as a blank field or cell; 5 March
// 2024 shows as 05/03/2024.
QString dataRequisicao(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Runs a save or delete of the module: a refusal of the rules is a
// warning, one of the server an error with its own text; false then.
bool executarAcao(const std::function<void()>& acao)
{
    // Just these two exception types become messages; any other one passes through to the caller.
    try {
        acao();
        return true;
    } catch (const RequisicaoRecusada& e) {
        Aviso(e.texto());
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
    }
    return false;
}

// The red label marks the four header fields that GravarClick can send the focus back to: date,
// branch, reason and requester.
QLabel* rotuloObrigatorio(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

}  // namespace

TfrmCadReqMaterial::TfrmCadReqMaterial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCadReqMaterial"));
    setWindowTitle(QString::fromUtf8("Requisição de Material"));
    // An existing data module is shared and stays owned elsewhere, so it has to outlive this form.
    // Without one the form creates its own, and proprio_ deletes it together with the form.
    dm_ = TDmRequisicao::instancia();
    if (!dm_) {
        proprio_ = std::make_unique<TDmRequisicao>();
        dm_ = proprio_.get();
    }
    dm_->ExecutarDataServer();
    // This is a warning only: the form is still built and usable afterwards.
    if (configuracaoEmpresa().tipoCodigoCompras.trimmed().isEmpty())
        Aviso(QString::fromUtf8(
            "Favor informar o \"TIPO DO CÓDIGO DE PRODUTO\" no \"CONFIGURADOR DO SISTEMA\"!"));

    auto* layout = new QVBoxLayout(this);
    const BarraCadastro barra = barraCadastro(this, layout);
    BtnIncluir = barra.incluir;
    BtnEditar = barra.editar;
    BtnExcluir = barra.excluir;
    BtnLocalizar = barra.localizar;

    auto* cabecalho = new QGridLayout;
    // The fields created with a final true are display only for this form: mostrar fills them and
    // lerCabecalho does not read them back.
    EdNumero = campoCompras(this, "EdNumero", 90, true);
    EdDataSolicitada = campoCompras(this, "EdDataSolicitada", 90, true);
    EdHora = campoCompras(this, "EdHora", 70, true);
    EdDataEntrega = campoCompras(this, "EdDataEntrega", 90);
    cabecalho->addWidget(new QLabel(QString::fromUtf8("Nº Requisição"), this), 0, 0);
    cabecalho->addWidget(EdNumero, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data Solicitada"), this), 0, 2);
    cabecalho->addWidget(EdDataSolicitada, 0, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Hora Solicitada"), this), 0, 4);
    cabecalho->addWidget(EdHora, 0, 5);
    cabecalho->addWidget(rotuloObrigatorio(this, QString::fromUtf8("Data Limite de Reposição")), 1, 0);
    cabecalho->addWidget(EdDataEntrega, 1, 1);
    EdFilial = campoCompras(this, "EdFilial", 60);
    EdDescFilial = campoCompras(this, "EdDescFilial", 0, true);
    EdMotivo = campoCompras(this, "EdMotivo", 60);
    EdDescMotivo = campoCompras(this, "EdDescMotivo", 0, true);
    EdSolicitante = campoCompras(this, "EdSolicitante", 60);
    EdDescSolicitante = campoCompras(this, "EdDescSolicitante", 0, true);
    // Rows 0 and 1 are already taken, so the three code fields land on rows 2 to 4, priority and
    // situation on row 5 and the notes on row 6.
    int linha = 2;
    for (auto [rotulo, codigo, descricao] :
         {std::tuple{QStringLiteral("Filial"), EdFilial, EdDescFilial},
          std::tuple{QStringLiteral("Motivo"), EdMotivo, EdDescMotivo},
          std::tuple{QStringLiteral("Solicitante"), EdSolicitante, EdDescSolicitante}}) {
        cabecalho->addWidget(rotuloObrigatorio(this, rotulo), linha, 0);
        cabecalho->addWidget(codigo, linha, 1);
        cabecalho->addWidget(descricao, linha, 2, 1, 4);
        ++linha;
    }
    CbPrioridade = new QComboBox(this);
    CbPrioridade->setObjectName(QStringLiteral("CbPrioridade"));
    CbSituacao = new QComboBox(this);
    CbSituacao->setObjectName(QStringLiteral("CbSituacao"));
    // Disabled once here and left out of Habilitar's list, so the user cannot change the situation
    // even while editing.
    CbSituacao->setEnabled(false);
    cabecalho->addWidget(new QLabel(QStringLiteral("Prioridade"), this), linha, 0);
    cabecalho->addWidget(CbPrioridade, linha, 1);
    cabecalho->addWidget(new QLabel(QString::fromUtf8("Situação"), this), linha, 2);
    cabecalho->addWidget(CbSituacao, linha, 3);
    ++linha;
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    MeObs->setMaximumHeight(60);
    cabecalho->addWidget(new QLabel(QStringLiteral("Obs"), this), linha, 0);
    cabecalho->addWidget(MeObs, linha, 1, 1, 5);
    layout->addLayout(cabecalho);

    auto* itens = new QHBoxLayout;
    BtnIncluirItem = botaoCompras(this, "BtnIncluirItem", QStringLiteral("Inc&luir"));
    BtnAlterarItem = botaoCompras(this, "BtnAlterarItem", QStringLiteral("Al&terar"));
    BtnExcluirItem = botaoCompras(this, "BtnExcluirItem", QStringLiteral("Excl&uir"));
    // The column order is repeated in mostrarItens, both in the sort key's switch and in the list
    // of cell texts; all three have to change together.
    GridItens = new QTableWidget(0, 7, this);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QString::fromUtf8("Cód Produto"), QStringLiteral("Item"),
                                          QStringLiteral("Produto"), QStringLiteral("Und"),
                                          QStringLiteral("Qtde Requisitada"), QStringLiteral("Data"),
                                          QStringLiteral("Hora")});
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells are not edited in place: item changes go through TFItensReq, which leaves the double
    // click free to open that dialog.
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->horizontalHeader()->setStretchLastSection(true);
    auto* botoesItens = new QVBoxLayout;
    for (QPushButton* b : {BtnIncluirItem, BtnAlterarItem, BtnExcluirItem})
        botoesItens->addWidget(b);
    botoesItens->addStretch(1);
    itens->addWidget(GridItens, 1);
    itens->addLayout(botoesItens);
    layout->addLayout(itens, 1);

    auto* rodape = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnImprimir);
    rodape->addStretch(1);
    rodape->addWidget(BtnGravar);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnSair);
    layout->addLayout(rodape);

    connect(BtnIncluir, &QPushButton::clicked, this, &TfrmCadReqMaterial::IncluirClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TfrmCadReqMaterial::EditarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TfrmCadReqMaterial::ExcluirClick);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmCadReqMaterial::LocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCadReqMaterial::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadReqMaterial::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmCadReqMaterial::ImprimirClick);
    connect(BtnIncluirItem, &QPushButton::clicked, this, &TfrmCadReqMaterial::IncluirItemClick);
    connect(BtnAlterarItem, &QPushButton::clicked, this, &TfrmCadReqMaterial::AlterarItemClick);
    connect(BtnExcluirItem, &QPushButton::clicked, this, &TfrmCadReqMaterial::ExcluirItemClick);
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this] {
        // While editing, the double click does nothing and the Alterar button is the way in. The
        // empty check matters because itemAtual would give 0, the number IncluirItemClick passes
        // for a new item.
        if (editando_ || !dm_->aberto || dm_->requisicao.itens.empty())
            return;
        TFItensReq dialogo(*dm_, itemAtual(), this);
        // Outside an edit the dialog opens with its input disabled, for viewing only.
        dialogo.Habilita(false);
        ModalRunner::exec(dialogo);
    });
    // The search button's name comes from the field's: EdFilial loses its first two letters and
    // gives SbFilial. The lambda copies the pointer e, since the loop variable is gone by the time
    // of the click.
    for (QLineEdit* e : {EdFilial, EdMotivo, EdSolicitante})
        ui::adicionarPesquisa(e, QStringLiteral("Sb") + e->objectName().mid(2),
                              [this, e] { PesquisarCampo(e); });
    // These are the fields whose loss of focus eventFilter turns into a CampoExit call; a new
    // checked field has to be added here and in CampoExit.
    for (QLineEdit* e : {EdDataEntrega, EdFilial, EdMotivo, EdSolicitante})
        e->installEventFilter(this);
    connect(GridItens->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmCadReqMaterial::OrdenarItens);
    ui::enterAvancaCampo(this);

    // The rights are read once, and have to be in place before the Habilitar call below, which
    // combines them with the edit state.
    const users::Rights direitos = direitosDoFormulario(QStringLiteral("frmCadReqMaterial"));
    incluir_ = direitos.Incluir;
    editar_ = direitos.Editar;
    excluir_ = direitos.Excluir;
    localizar_ = direitos.Localizar;
    resize(900, 620);
    mostrar();
    Habilitar(false);
}

// Defined here, where TDmRequisicao is a complete type, as the unique_ptr proprio_ needs in order
// to delete it.
TfrmCadReqMaterial::~TfrmCadReqMaterial() = default;

// Sets the edit state and derives every button from it. The record buttons need both the matching
// right and no edit in progress; the input fields, item buttons, save and cancel follow the edit
// state alone.
void TfrmCadReqMaterial::Habilitar(bool editando)
{
    editando_ = editando;
    for (QWidget* w : std::initializer_list<QWidget*>{EdDataEntrega, EdFilial, EdMotivo, EdSolicitante,
                                                      CbPrioridade, MeObs, BtnIncluirItem, BtnAlterarItem,
                                                      BtnExcluirItem, BtnGravar, BtnCancelar})
        w->setEnabled(editando);
    BtnIncluir->setEnabled(!editando && incluir_);
    BtnEditar->setEnabled(!editando && editar_);
    BtnExcluir->setEnabled(!editando && excluir_);
    BtnLocalizar->setEnabled(!editando && localizar_);
    // Printing needs an open requisition that has been saved. Since this reads the data module,
    // Habilitar has to run after each open, save, delete or close.
    BtnImprimir->setEnabled(!editando && dm_->aberto && !dm_->requisicao.novo());
}

// Redraws and leaves the edit state whether or not the key was found; the result tells the caller
// which it was. It does not ask about an edit in progress, so LocalizarClick checks that first.
bool TfrmCadReqMaterial::AbrirRegistro(int rqRegistro)
{
    const bool achou = dm_->Abrir(rqRegistro);
    mostrar();
    Habilitar(false);
    return achou;
}

void TfrmCadReqMaterial::showEvent(QShowEvent* event)
{
    // A widget can be shown more than once, for instance after being hidden. The flag limits the
    // automatic opening to the first time, as a second one would reload the requisition and end a
    // running edit.
    if (AbrirRequisicao == 1 && !abertoNoShow_) {
        abertoNoShow_ = true;
        AbrirRegistro(RegistroRequisicao);
    }
    QWidget::showEvent(event);
}

void TfrmCadReqMaterial::mostrar()
{
    const RequisicaoMaterial& r = dm_->requisicao;
    const bool aberto = dm_->aberto;
    // A requisition without a number yet shows a blank field instead of zeros.
    EdNumero->setText(aberto && r.RQ_NUMERO > 0 ? NumeroSeisDigitos(r.RQ_NUMERO) : QString());
    EdDataSolicitada->setText(aberto ? dataRequisicao(r.RQ_DTSOLITICAO) : QString());
    EdHora->setText(r.RQ_HORA);
    EdDataEntrega->setText(aberto ? dataRequisicao(r.RQ_DTENTREGA) : QString());
    EdFilial->setText(r.CECODEMP);
    EdDescFilial->setText(r.EM_RAZAO);
    EdMotivo->setText(r.MR_CODIGO);
    EdDescMotivo->setText(r.MR_DESCRICAO);
    // Key 0 stands for no requester and is shown as blank.
    EdSolicitante->setText(r.US_REGISTRO ? QString::number(r.US_REGISTRO) : QString());
    EdDescSolicitante->setText(r.US_NOME);
    CbPrioridade->clear();
    CbSituacao->clear();
    if (aberto) {
        // The list position is the stored priority, so the entries have to stay in the order 0, 1,
        // 2. With no requisition open both lists stay empty.
        CbPrioridade->addItems({TextoPrioridade(0), TextoPrioridade(1), TextoPrioridade(2)});
        CbPrioridade->setCurrentIndex(r.RQ_PRIORIDADE);
        // The situation list holds just the current text, as there is nothing to choose from.
        CbSituacao->addItem(SituacaoNoFormulario(r.RQ_SITUACAO));
    }
    MeObs->setPlainText(r.RQ_OBS);
    mostrarItens();
}

void TfrmCadReqMaterial::OrdenarItens(int coluna)
{
    if (coluna < 0 || coluna >= GridItens->columnCount())
        return;
    // The first click on a column sorts it descending, the second ascending, the third descending
    // again. Clicking another column starts over with descending. The choice is kept and applies
    // to later redraws too.
    if (ordemColuna_ == coluna && ordemDescendente_) {
        ordemDescendente_ = false;
    } else {
        ordemColuna_ = coluna;
        ordemDescendente_ = true;
    }
    mostrarItens();
    // The sort moves items between rows, so the selection goes back to the top instead of staying
    // on a row that now holds another item.
    if (GridItens->rowCount() > 0)
        GridItens->setCurrentCell(0, 0);
}

void TfrmCadReqMaterial::mostrarItens()
{
    const std::vector<ItemRequisicao>& todos = dm_->requisicao.itens;
    // Pointers are sorted instead of the items, so the requisition keeps its own item order. They
    // are valid only within this call, while the vector stays unchanged.
    std::vector<const ItemRequisicao*> itens;
    for (const ItemRequisicao& i : todos)
        itens.push_back(&i);
    // A negative column means no header has been clicked, and the items appear in the
    // requisition's order.
    if (ordemColuna_ >= 0) {
        // Compared by the column's own value: numbers and moments as such,
        // texts as texts; equal values keep the item order.
        const auto chave = [this](const ItemRequisicao& i) -> QVariant {
            switch (ordemColuna_) {
            case 0:
                return i.CHAVE;
            case 1:
                return i.IT_ITEM;
            case 2:
                return i.PR_DESCRICAO;
            case 3:
                return i.PR_UNDVENDA;
            case 4:
                return i.IT_QTDREQUISITADA;
            case 5:
                return i.IT_DATA;
            default:
                return i.IT_HORA;
            }
        };
        std::stable_sort(itens.begin(), itens.end(), [&](const ItemRequisicao* a, const ItemRequisicao* b) {
            const QVariant va = chave(*a);
            const QVariant vb = chave(*b);
            const QPartialOrdering o = QVariant::compare(va, vb);
            // Strict comparisons in both directions make equal values compare false, which
            // stable_sort requires and which keeps ties in item order.
            return ordemDescendente_ ? o == QPartialOrdering::Greater : o == QPartialOrdering::Less;
        });
    }
    // The length of casasEntrada is the number of decimals, not its content: with a length of 3, a
    // quantity of 2.5 shows as 2,500.
    const int casas = int(configuracaoEmpresa().casasEntrada.size());
    GridItens->setRowCount(int(itens.size()));
    for (int r = 0; r < int(itens.size()); ++r) {
        const ItemRequisicao& i = *itens[size_t(r)];
        const QStringList c{i.CHAVE,
                            QString::number(i.IT_ITEM),
                            i.PR_DESCRICAO,
                            i.PR_UNDVENDA,
                            QString::number(i.IT_QTDREQUISITADA, 'f', casas).replace(u'.', u','),
                            dataRequisicao(i.IT_DATA),
                            i.IT_HORA};
        for (int k = 0; k < c.size(); ++k) {
            auto* item = new QTableWidgetItem(c[k]);
            // Each cell carries its item number, which is how itemAtual finds the right item
            // whatever the sort order.
            item->setData(Qt::UserRole, i.IT_ITEM);
            GridItens->setItem(r, k, item);
        }
    }
}

// With no current row the first one counts as selected. An empty grid gives 0, which is why
// callers that change, view or delete an item check for an empty list first.
int TfrmCadReqMaterial::itemAtual() const
{
    const int linha = std::max(GridItens->currentRow(), 0);
    const QTableWidgetItem* item = GridItens->item(linha, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Copies the typed header into the requisition, field by field. If an entry cannot be read, the
// user is warned and false returned; fields before it are already stored, while those after it
// keep their old values.
bool TfrmCadReqMaterial::lerCabecalho()
{
    RequisicaoMaterial& r = dm_->requisicao;
    try {
        r.RQ_DTENTREGA = lerDataCampo(EdDataEntrega->text(), QString::fromUtf8("Data Limite de Reposição"));
        r.CECODEMP = EdFilial->text().trimmed();
        r.MR_CODIGO = EdMotivo->text().trimmed();
        r.US_REGISTRO = lerInteiroCampo(EdSolicitante->text(), QStringLiteral("Solicitante"), 9);
        // An empty list has index -1, which is stored as priority 0.
        r.RQ_PRIORIDADE = std::max(CbPrioridade->currentIndex(), 0);
        r.RQ_OBS = MeObs->toPlainText();
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

bool TfrmCadReqMaterial::CampoExit(QLineEdit* campo)
{
    // Two cases share this return: outside an edit there is nothing to check and the result is
    // true; during an edit it is reached only when the header could not be read, and the result is
    // false.
    if (!editando_ || !lerCabecalho())
        return !editando_;
    RequisicaoMaterial& r = dm_->requisicao;
    if (campo == EdDataEntrega) {
        const Verificacao v = ValidarRequisicao(2, r);
        // An accepted deadline recomputes the priority from the request date and the deadline,
        // replacing one chosen earlier.
        if (v.aceito)
            r.RQ_PRIORIDADE = PrioridadePorPrazo(r.RQ_DTSOLITICAO, r.RQ_DTENTREGA);
        mostrar();
        return true;  // an empty date is checked at the save
    }
    // The numbers select the rule in ValidarRequisicao: 2 above is the deadline, 3 the requester,
    // 4 the reason and 5 the branch. 0 marks a field without a check.
    const int codigo = campo == EdSolicitante ? 3 : campo == EdMotivo ? 4 : campo == EdFilial ? 5 : 0;
    if (codigo == 0)
        return true;
    const Verificacao v = ValidarRequisicao(codigo, r);
    // Redrawn on acceptance and refusal alike, so the fields show the requisition as the check
    // left it.
    mostrar();
    if (!v.aceito) {
        Aviso(v.aviso);
        campo->setFocus();
    }
    return v.aceito;
}

// Runs the search that belongs to the field and puts the chosen code into it. Without a choice the
// field keeps its text.
void TfrmCadReqMaterial::PesquisarCampo(QLineEdit* campo)
{
    if (!editando_)
        return;
    QString codigo;
    QString registro;
    if (campo == EdFilial) {
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
        codigo = codigoQuatroDigitos(codigo.trimmed());
    } else if (campo == EdMotivo) {
        ui::PesquisaMotivoRequisicao(QStringLiteral("TFrmCadMotivo"), codigo, registro);
        bool ok = false;
        // The reason's code is looked up from the record key the search returns, replacing the
        // search's own code. A key that is blank, not a number or 0 gives an empty code, which
        // ends the method below.
        const int chave = registro.trimmed().toInt(&ok);
        codigo = ok && chave != 0 ? PegarCampoPorChaveSemTrim(QStringLiteral("MOTIVO_REQUISICAO"),
                                                              QStringLiteral("MR_REGISTRO"),
                                                              QStringLiteral("MR_CODIGO"), chave)
                                  : QString();
    } else if (campo == EdSolicitante) {
        ui::PesquisaUsuario(QString(), codigo, registro);
    }
    if (codigo.trimmed().isEmpty())
        return;
    campo->setText(codigo.trimmed());
    campo->setFocus();
    // The check runs at once, without waiting for the field to lose focus, so the description
    // appears right after the choice.
    CampoExit(campo);
}

void TfrmCadReqMaterial::IncluirClick()
{
    dm_->NovaRequisicao(users::configModulos().Usuario);
    mostrar();
    Habilitar(true);
    // Comes after Habilitar, because a disabled field cannot take the focus.
    EdDataEntrega->setFocus();
}

void TfrmCadReqMaterial::EditarClick()
{
    if (!dm_->aberto || dm_->requisicao.novo())
        return;
    QString aviso;
    // The requisition's situation decides whether it may be edited; on refusal the form stays in
    // viewing mode.
    if (!RequisicaoEditavel(dm_->requisicao.RQ_SITUACAO, aviso)) {
        Aviso(aviso);
        return;
    }
    Habilitar(true);
}

void TfrmCadReqMaterial::CancelarClick()
{
    if (!editando_)
        return;
    // Cancelling closes the requisition instead of loading its saved state again, for new and
    // existing ones alike.
    dm_->Fechar();
    mostrar();
    Habilitar(false);
}

void TfrmCadReqMaterial::GravarClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    QString aviso;
    const int falha = ValidarCabecalhoRequisicao(dm_->requisicao, aviso);
    if (falha != 0) {
        mostrar();
        Aviso(aviso);
        // The failure number runs from 1 to 5 and picks the field to return to: 1 and 2 the
        // deadline, 3 the requester, 4 the reason, 5 the branch. Failure 4, for example, reads
        // campos[3], EdMotivo. A further number needs an entry here.
        QLineEdit* campos[] = {EdDataEntrega, EdDataEntrega, EdSolicitante, EdMotivo, EdFilial};
        campos[falha - 1]->setFocus();
        return;
    }
    // A refusal keeps the typed requisition in edit.
    if (!executarAcao([this] { dm_->Gravar(); }))
        return;
    mostrar();
    Habilitar(false);
}

void TfrmCadReqMaterial::ExcluirClick()
{
    if (!dm_->aberto || dm_->requisicao.novo())
        return;
    QString aviso;
    // The situation is checked before the question, so the user is not asked to confirm a deletion
    // that would be refused.
    if (!RequisicaoExcluivel(dm_->requisicao.RQ_SITUACAO, aviso)) {
        Aviso(aviso);
        return;
    }
    if (!Confirma(QString::fromUtf8("Confirma a exclusão desta requisição ?")))
        return;
    if (!executarAcao([this] { dm_->Excluir(); }))
        return;
    mostrar();
    Habilitar(false);
}

void TfrmCadReqMaterial::LocalizarClick()
{
    if (editando_)
        return;
    QString codigo;
    QString registro;
    ui::PesquisaRequisicao(QString(), codigo, registro);
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    // A search left without a choice gives no usable key, and the requisition on screen stays.
    if (!ok || chave == 0)
        return;
    AbrirRegistro(chave);
}

void TfrmCadReqMaterial::ImprimirClick()
{
    // Number and branch come from the data module, not from the fields; Habilitar enables the
    // button only for a saved requisition outside an edit.
    TfrmRelRequisicao::ImprimirRequisicao(this, dm_->requisicao.RQ_NUMERO, dm_->requisicao.CECODEMP);
}

void TfrmCadReqMaterial::IncluirItemClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    const ItemRequisicao* atual = dm_->requisicao.ItemPorNumero(itemAtual());
    // The selected item's cost centre is proposed for the new one. It is copied before the dialog
    // opens, since adding an item can move the vector's elements and leave atual dangling.
    const QString centroCusto = atual ? atual->DE_CODIGO : QString();
    if (!dm_->aberto || dm_->requisicao.itens.size() >= size_t(kMaxItensRequisicao)) {
        Aviso(QString::fromUtf8("Só é permitido 31 itens para cada requisição!!!"));
        return;
    }
    // Item number 0 opens the dialog for a new item; AlterarItemClick passes an existing number
    // instead.
    TFItensReq dialogo(*dm_, 0, this);
    dialogo.setCentroCusto(centroCusto);
    ModalRunner::exec(dialogo);
    mostrarItens();
}

void TfrmCadReqMaterial::AlterarItemClick()
{
    // The header has to be readable before the dialog opens; otherwise lerCabecalho has already
    // warned and the item stays as it was.
    if (!editando_ || dm_->requisicao.itens.empty() || !lerCabecalho())
        return;
    TFItensReq dialogo(*dm_, itemAtual(), this);
    ModalRunner::exec(dialogo);
    mostrarItens();
}

void TfrmCadReqMaterial::ExcluirItemClick()
{
    if (!editando_ || dm_->requisicao.itens.empty())
        return;
    const int linha = GridItens->currentRow();
    if (!Confirma(QStringLiteral("Deseja excluir o item selecionado?")))
        return;
    // The result is not used: an unreadable header field brings its warning but does not stop the
    // deletion.
    lerCabecalho();
    dm_->ExcluirItem(itemAtual());
    mostrarItens();
    // The selection stays on the same row, or moves to the new last one: deleting row 4 of rows 0
    // to 4 leaves four rows and selects row 3. Once the last item is gone the row becomes -1,
    // which means no current cell.
    GridItens->setCurrentCell(std::min(std::max(linha, 0), GridItens->rowCount() - 1), 0);
}

bool TfrmCadReqMaterial::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && editando_) {
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && !ui::IgnorarValidacao(campo)) {
            // A warning shown by CampoExit takes the focus itself and can cause another focus
            // loss. The scope detects that nested case, and the inner check is skipped.
            ui::ExitCheckScope escopo;
            if (!escopo.nested())
                CampoExit(campo);
        }
    }
    // The event is passed on even after a refused entry, so the field still handles its loss of
    // focus normally.
    return QWidget::eventFilter(watched, event);
}

void TfrmCadReqMaterial::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        // Ignoring the event keeps the window open. The Sair button calls close and so meets the
        // same rule.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::purchasing
