/*
 * Searches purchase requisitions by a filter and shows them in three linked grids: requisitions,
 * the items of the selected one, and the approval history of the selected item. A search fills the
 * requisition and item lists at once; row changes then run down the chain from requisition to
 * items to history to the reversal action. The buttons open a dialog to buy, reject or attend the
 * items, and after it, or after a reversal, the search runs again so that the quantities shown are
 * fresh. Grid rows are matched to the lists by index, so lists and grids must change together. The
 * filter is kept in an INI file between sessions, under keys that carry the company code.
 */
#include "purchasing/forms/TfrmConsultaRequisicao.h"

#include "purchasing/forms/GradePedidos.h"
#include "purchasing/forms/TfrmRelRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MessageBoxes.h"
#include "common/SpreadsheetExport.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmCadReqMaterial.h"
#include "purchasing/forms/TfrmCotacao.h"
#include "purchasing/forms/TfrmItensAprovados.h"
#include "purchasing/forms/TfrmLegendaRequisicao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kv::purchasing {

namespace {

// Builds a read-only grid with one column per title, where a click selects a whole row. Sorting
// stays off, and must: the form finds the record behind a row by using the row number as an index
// into its lists.
QTableWidget* gradeConsulta(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Fills one row, with the texts in the order of the grid's titles. The row must exist already,
// since setItem does nothing outside the row count. The grid takes ownership of the new items and
// deletes those they replace, so refilling does not leak. The default colour is invalid and leaves
// the background alone.
void preencherLinha(QTableWidget* g, int linha, const QStringList& textos, const QColor& fundo = {})
{
    for (int k = 0; k < textos.size(); ++k) {
        auto* item = new QTableWidgetItem(textos[k]);
        if (fundo.isValid())
            item->setBackground(fundo);
        g->setItem(linha, k, item);
    }
}

// The portfolio's information boxes carry the module's caption.
void informar(const QString& texto)
{
    MessageService::information(configuracaoEmpresa().caption, texto);
}

// Two decimals with a decimal comma and no thousands separator: 1234.5 gives "1234,50".
QString qtdeCarteira(double q)
{
    return QString::number(q, 'f', 2).replace(u'.', u',');
}

// A missing date gives an empty cell.
QString dataCarteira(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// Builds the widgets first, then connects them, then applies rights and the saved filter. Those
// last two steps touch buttons, labels and the reversal action, so they must stay after the
// creation of all of these.
TfrmConsultaRequisicao::TfrmConsultaRequisicao(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConsultaRequisicao"));
    setWindowTitle(QString::fromUtf8("Carteira de Requisições"));
    auto* layout = new QVBoxLayout(this);
    auto* filtro = new QGridLayout;
    EdEmpresa = campoCompras(this, "EdEmpresa", 60);
    EdSolicitante = campoCompras(this, "EdSolicitante", 60);
    EdMotivo = campoCompras(this, "EdMotivo", 60);
    EdRequisicao = campoCompras(this, "EdRequisicao", 80);
    EdSolicitadaInicio = campoCompras(this, "EdSolicitadaInicio", 90);
    EdSolicitadaFim = campoCompras(this, "EdSolicitadaFim", 90);
    EdEntregaInicio = campoCompras(this, "EdEntregaInicio", 90);
    EdEntregaFim = campoCompras(this, "EdEntregaFim", 90);
    CbSituacao = new QComboBox(this);
    CbSituacao->setObjectName(QStringLiteral("CbSituacao"));
    // The list index is itself the situation number: lerFiltro passes it on as it stands and the
    // INI file stores it. Reordering the entries would change both the search and the meaning of
    // saved filters.
    for (int s = 0; s <= 9; ++s)
        CbSituacao->addItem(SituacaoDoFiltro(s));
    CbPrioridade = new QComboBox(this);
    CbPrioridade->setObjectName(QStringLiteral("CbPrioridade"));
    // Here too the index is the filter value. Index 3, "Todas", follows the three priorities and
    // is the starting choice.
    CbPrioridade->addItems(
        {TextoPrioridade(0), TextoPrioridade(1), TextoPrioridade(2), QStringLiteral("Todas")});
    CbPrioridade->setCurrentIndex(3);
    // The order here is the order on screen. The table copies the pointers, so it must come after
    // the fields are created.
    const std::pair<const char*, QWidget*> campos[] = {{"Filial", EdEmpresa},
                                                       {"Solicitante", EdSolicitante},
                                                       {"Motivo", EdMotivo},
                                                       {"Requisição", EdRequisicao},
                                                       {"Situação", CbSituacao},
                                                       {"Prioridade", CbPrioridade},
                                                       {"Solicitação Início", EdSolicitadaInicio},
                                                       {"Fim", EdSolicitadaFim},
                                                       {"Reposição Início", EdEntregaInicio},
                                                       {"Fim", EdEntregaFim}};
    LbEmpresa = new QLabel(this);
    LbSolicitante = new QLabel(this);
    LbMotivo = new QLabel(this);
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    LbSolicitante->setObjectName(QStringLiteral("LbSolicitante"));
    LbMotivo->setObjectName(QStringLiteral("LbMotivo"));
    // Codes accept digits or nothing. The date fields stay out of this, as their text is parsed
    // and refused only at the search.
    for (QLineEdit* e : {EdEmpresa, EdSolicitante, EdMotivo, EdRequisicao})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    int n = 0;
    // Four label and field pairs per row, each pair taking two columns. Field 5, the priority,
    // lands in row 5 / 4 = 1, with its label in column 2 and the combo in column 3.
    for (const auto& [rotulo, campo] : campos) {
        filtro->addWidget(new QLabel(QString::fromUtf8(rotulo), this), n / 4, (n % 4) * 2);
        filtro->addWidget(campo, n / 4, (n % 4) * 2 + 1);
        ++n;
    }
    BtnLocalizar = botaoCompras(this, "BtnLocalizar", QStringLiteral("&Localizar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    // The ten fields end in row 2 at column 3, which leaves columns 6 and 7 of that row free for
    // the buttons.
    filtro->addWidget(BtnLocalizar, 2, 6);
    filtro->addWidget(BtnSair, 2, 7);
    // The names found for company, requester and reason share one row under the filter, across its
    // eight columns.
    auto* nomes = new QHBoxLayout;
    for (QLabel* l : {LbEmpresa, LbSolicitante, LbMotivo})
        nomes->addWidget(l, 1);
    filtro->addLayout(nomes, 3, 0, 1, 8);
    layout->addLayout(filtro);

    LbTotal = new QLabel(QString::fromUtf8(" Total de Requisição: 0"), this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    layout->addWidget(LbTotal);
    GridRequisicao = gradeConsulta(this, "GridRequisicao",
                                   {QStringLiteral("Filial"), QString::fromUtf8("Nº Requisição"),
                                    QStringLiteral("Data Solicitada"), QStringLiteral("Data Entrega"),
                                    QStringLiteral("Prioridade"), QString::fromUtf8("Situação"),
                                    QStringLiteral("Motivo"), QStringLiteral("Solicitante")});
    layout->addWidget(GridRequisicao, 2);
    auto* acoes = new QHBoxLayout;
    BtnComprar = botaoCompras(this, "BtnComprar", QStringLiteral("&Comprar"));
    BtnRejeitar = botaoCompras(this, "BtnRejeitar", QStringLiteral("&Rejeitar "));
    BtnAtender = botaoCompras(this, "BtnAtender", QStringLiteral("Atender"));
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    for (QPushButton* b : {BtnComprar, BtnRejeitar, BtnAtender, BtnImprimir})
        acoes->addWidget(b);
    acoes->addStretch(1);
    layout->addLayout(acoes);
    GridItens = gradeConsulta(this, "GridItens",
                              {QStringLiteral("Item"), QString::fromUtf8("Descrição"), QStringLiteral("Und"),
                               QStringLiteral("Centro de Custo"), QStringLiteral("Estoque"),
                               QStringLiteral("Requisitada"), QStringLiteral("Comprando"),
                               QStringLiteral("Resolvido"), QStringLiteral("Atendida"),
                               QStringLiteral("A Comprar"), QStringLiteral("A Atender")});
    layout->addWidget(GridItens, 2);
    GridHistorico =
        gradeConsulta(this, "GridHistorico",
                      {QStringLiteral("Item"), QString::fromUtf8("Descrição"), QStringLiteral("Qtde"),
                       QStringLiteral("Status"), QStringLiteral("Autorizado por"), QStringLiteral("Data"),
                       QString::fromUtf8("Cotação"), QStringLiteral("Pedido"), QStringLiteral("NF")});
    layout->addWidget(GridHistorico, 1);
    LbLegenda = new QLabel(QStringLiteral("<a href=\"#\">Legenda</a>"), this);
    LbLegenda->setObjectName(QStringLiteral("LbLegenda"));
    layout->addWidget(LbLegenda, 0, Qt::AlignRight);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::LocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnComprar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::ComprarClick);
    connect(BtnRejeitar, &QPushButton::clicked, this, &TfrmConsultaRequisicao::RejeitarClick);
    connect(BtnAtender, &QPushButton::clicked, this, &TfrmConsultaRequisicao::AtenderClick);
    // Must exist before menuExportar puts it in the history grid's menu and before setDireitos,
    // which sets its visibility through atualizarEstorno.
    AcEstornar = new QAction(QStringLiteral("Cancelar Itens Aprovados"), GridHistorico);
    AcEstornar->setObjectName(QStringLiteral("AcEstornar"));
    connect(AcEstornar, &QAction::triggered, this, &TfrmConsultaRequisicao::EstornarClick);
    menuExportar(GridRequisicao);
    menuExportar(GridItens);
    menuExportar(GridHistorico, AcEstornar);
    connect(GridRequisicao, &QTableWidget::cellDoubleClicked, this, [this] { AbrirRequisicaoAtual(); });
    connect(GridHistorico, &QTableWidget::cellDoubleClicked, this, [this] { AbrirCotacaoDoHistorico(); });
    // These fields react to F2 or to losing focus. The two end dates are left out because neither
    // pesquisar nor the exit handling does anything for them.
    for (QLineEdit* e :
         {EdEmpresa, EdSolicitante, EdMotivo, EdRequisicao, EdSolicitadaInicio, EdEntregaInicio})
        e->installEventFilter(this);
    connect(BtnImprimir, &QPushButton::clicked, this, [this] {
        if (const RequisicaoListada* r = requisicaoAtual())
            TfrmRelRequisicao::ImprimirRequisicao(this, r->RQ_NUMERO, r->CECODEMP);
    });
    connect(LbLegenda, &QLabel::linkActivated, this, &TfrmConsultaRequisicao::LegendaClick);
    // The three connections form the chain of the screen: a new requisition refills the items, a
    // new item refills the history, and a new history row updates the reversal action.
    connect(GridRequisicao, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this] { mostrarHistorico(); });
    connect(GridHistorico, &QTableWidget::currentCellChanged, this, [this] { atualizarEstorno(); });
    setDireitos(direitosDoFormulario(QStringLiteral("frmConsultaRequisicao")));
    // Printing depends on the result of a search and not on the user's rights, so it starts off
    // and LocalizarClick switches it.
    BtnImprimir->setEnabled(false);
    LerFiltroSalvo();
    resize(1000, 720);
}

// Gives a grid a context menu made of its own actions. Qt shows them in the order they were added,
// so the optional action stands above the export.
void TfrmConsultaRequisicao::menuExportar(QTableWidget* grade, QAction* antes)
{
    grade->setContextMenuPolicy(Qt::ActionsContextMenu);
    if (antes)
        grade->addAction(antes);
    auto* exportar = new QAction(QStringLiteral("Exportar para Microsoft Excel..."), grade);
    connect(exportar, &QAction::triggered, this, [this, grade] {
        QString arquivo = QFileDialog::getSaveFileName(this, QString(), QString(),
                                                       QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
        // A cancelled dialog returns an empty name, and nothing is exported.
        if (!arquivo.isEmpty())
            ExportarGrade(*grade, arquivo);
    });
    grade->addAction(exportar);
}

bool TfrmConsultaRequisicao::ExportarGrade(const QTableWidget& grade, const QString& arquivo)
{
    // The qualified name is needed: inside the class a bare ExportarGrade finds this member and
    // would call itself without end.
    return kv::purchasing::ExportarGrade(grade, arquivo);
}

namespace {

// The filter fields the INI file keeps, by their key.
struct CampoSalvo {
    const char* chave;
    // A pointer to member, so that one table serves both reading and writing, applied to the form
    // at hand with this->*.
    QLineEdit* TfrmConsultaRequisicao::*campo;
};
// Reading and writing both walk this table, so a field added here is saved and restored with no
// further code. Changing a key means that values stored under the old one are no longer found.
const CampoSalvo kCamposSalvos[] = {{"edtCodEmp", &TfrmConsultaRequisicao::EdEmpresa},
                                    {"edtCodSolicitante", &TfrmConsultaRequisicao::EdSolicitante},
                                    {"edtCodMotivo", &TfrmConsultaRequisicao::EdMotivo},
                                    {"edtNroReq", &TfrmConsultaRequisicao::EdRequisicao},
                                    {"dtSolicitadaIni", &TfrmConsultaRequisicao::EdSolicitadaInicio},
                                    {"dtSolicitadaFim", &TfrmConsultaRequisicao::EdSolicitadaFim},
                                    {"dtEntregaIni", &TfrmConsultaRequisicao::EdEntregaInicio},
                                    {"dtEntregaFim", &TfrmConsultaRequisicao::EdEntregaFim}};
const QString kSecaoCarteira = QStringLiteral("TfrmConsultaRequisicao");
const QString kIniCarteira = QStringLiteral("KVMARLO.INI");

// Appends the current company's code to the key, so that companies sharing the file keep separate
// filters: for a company "01", "edtNroReq" becomes "edtNroReq01".
QString chaveSalva(const char* chave)
{
    return QString::fromLatin1(chave) + configuracaoEmpresa().CECODEMP;
}

}  // namespace

// Restores what GravarFiltro stored. The code fields then go through their exit methods, because
// setText causes no focus change and the names beside them would stay blank.
void TfrmConsultaRequisicao::LerFiltroSalvo()
{
    try {
        for (const CampoSalvo& c : kCamposSalvos)
            (this->*c.campo)->setText(LerIni(kSecaoCarteira, chaveSalva(c.chave), QString(), kIniCarteira));
        // With nothing stored the choice is 3, "Todas". The clamp keeps an edited file from
        // selecting an index that does not exist: 12 becomes 3, and text that is no number reads
        // as 0.
        CbPrioridade->setCurrentIndex(std::clamp(
            LerIni(kSecaoCarteira, chaveSalva("cbPrioridade"), QStringLiteral("3"), kIniCarteira).toInt(), 0,
            3));
        CbSituacao->setCurrentIndex(std::clamp(
            LerIni(kSecaoCarteira, chaveSalva("cbSituacao"), QStringLiteral("0"), kIniCarteira).toInt(), 0,
            9));
    } catch (const std::exception&) {
        return;  // an unreadable file leaves the filter empty
    }
    // The saved codes are checked as when they are left.
    if (!EdEmpresa->text().trimmed().isEmpty())
        EmpresaExit();
    if (!EdSolicitante->text().trimmed().isEmpty())
        SolicitanteExit();
    if (!EdMotivo->text().trimmed().isEmpty())
        MotivoExit();
}

// Stores the fields as they stand, with no check, under the same keys LerFiltroSalvo reads. It
// runs when the window closes, not at each search.
void TfrmConsultaRequisicao::GravarFiltro()
{
    for (const CampoSalvo& c : kCamposSalvos)
        GravarIni(kSecaoCarteira, chaveSalva(c.chave), (this->*c.campo)->text(), kIniCarteira);
    GravarIni(kSecaoCarteira, chaveSalva("cbPrioridade"), QString::number(CbPrioridade->currentIndex()),
              kIniCarteira);
    GravarIni(kSecaoCarteira, chaveSalva("cbSituacao"), QString::number(CbSituacao->currentIndex()),
              kIniCarteira);
}

// The exit button goes through close() as well, so both ways of leaving the window save the
// filter.
void TfrmConsultaRequisicao::closeEvent(QCloseEvent* event)
{
    GravarFiltro();
    QWidget::closeEvent(event);
}

// Checks the company code and shows its name. An empty field is valid and clears the name. Returns
// false when the code is not found; the typed text then stays for correction, where the other code
// fields are cleared.
bool TfrmConsultaRequisicao::EmpresaExit()
{
    const QString t = EdEmpresa->text().trimmed();
    if (t.isEmpty()) {
        LbEmpresa->clear();
        return true;
    }
    // The comparison is made on numbers, so leading zeros need not be typed: 1 finds a company
    // stored as "01".
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS "
                                                  "where cast(CECODEMP as integer) = :codigoemp"),
                                   {{"codigoemp", t.toLongLong()}});
    if (l.isEmpty()) {
        informar(QString::fromUtf8("A Empresa informada é inválida!"));
        LbEmpresa->clear();
        EdEmpresa->setFocus();
        return false;
    }
    // Replaces what was typed with the stored form of the code, since lerFiltro passes this text
    // on as text and not as a number.
    EdEmpresa->setText(texto(l.value("CECODEMP")));
    LbEmpresa->setText(texto(l.value("EM_RAZAO")));
    return true;
}

namespace {

// A code field whose name one key read gives: the name shown, or the box,
// the field cleared and focused.
bool validarCodigoCarteira(QLineEdit* campo, QLabel* nome, const QString& sql, const QString& recusa)
{
    const QString t = campo->text().trimmed();
    if (t.isEmpty()) {
        nome->clear();
        return true;
    }
    // The query must give a single value, the name, and take the code as the parameter C. An
    // invalid result is taken as an unknown code.
    const QVariant v = lerValor(conexaoLeitura(), sql, {{"C", t.toLongLong()}});
    if (!v.isValid()) {
        informar(recusa);
        nome->clear();
        campo->clear();
        campo->setFocus();
        return false;
    }
    nome->setText(v.toString().trimmed());
    return true;
}

}  // namespace

bool TfrmConsultaRequisicao::SolicitanteExit()
{
    return validarCodigoCarteira(EdSolicitante, LbSolicitante,
                                 QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :C"),
                                 QString::fromUtf8("O Solicitante informado é inválido!"));
}

bool TfrmConsultaRequisicao::MotivoExit()
{
    return validarCodigoCarteira(
        EdMotivo, LbMotivo,
        QStringLiteral("select MR_DESCRICAO from MOTIVO_REQUISICAO where MR_REGISTRO = :C"),
        QString::fromUtf8("O Motivo informado é inválido!"));
}

// Pads the number to six digits, "123" to "000123". An empty field stays empty, so that leaving it
// does not turn into a filter on number zero; six digits or more are kept as typed.
void TfrmConsultaRequisicao::RequisicaoExit()
{
    const QString t = EdRequisicao->text().trimmed();
    if (!t.isEmpty() && t.size() < 6)
        EdRequisicao->setText(PreencherZerosEsquerda(t, 6));
}

// Leaving the start date copies it to the end date, which makes a single day the default range. To
// search a longer period the end must be typed after the start, as leaving the start again
// overwrites it. An empty start leaves the end alone.
void TfrmConsultaRequisicao::SolicitadaInicioExit()
{
    if (!EdSolicitadaInicio->text().trimmed().isEmpty())
        EdSolicitadaFim->setText(EdSolicitadaInicio->text());
}

// Works as the request dates do, except that an empty start is copied too, so clearing the start
// also clears the end.
void TfrmConsultaRequisicao::EntregaInicioExit()
{
    EdEntregaFim->setText(EdEntregaInicio->text());
}

// Opens the search that belongs to the field and puts the choice in it. The company is identified
// by its code, requester and reason by their record number. The exit method is called by hand to
// show the name, as setText does not raise a focus event.
void TfrmConsultaRequisicao::pesquisar(QLineEdit* campo)
{
    QString codigo;
    QString registro;
    if (campo == EdEmpresa) {
        ui::PesquisaEmpresa(QString(), codigo, registro);
        // An empty code means nothing was chosen, and the field keeps its content.
        if (!codigo.trimmed().isEmpty()) {
            EdEmpresa->setText(codigo.trimmed());
            EmpresaExit();
        }
        return;
    }
    if (campo == EdSolicitante)
        ui::PesquisaUsuario(QString(), codigo, registro);
    else if (campo == EdMotivo)
        ui::PesquisaMotivoRequisicao(QString(), codigo, registro);
    else
        return;
    // A record number that is empty, zero or not a number means no choice was made.
    if (registro.trimmed().toInt() == 0)
        return;
    campo->setText(registro.trimmed());
    if (campo == EdSolicitante)
        SolicitanteExit();
    else
        MotivoExit();
}

// F2 is consumed here, even in fields that have no search. A loss of focus runs the field's exit
// method and is then passed on, because the line edit still needs the event for its own handling,
// such as hiding the cursor.
bool TfrmConsultaRequisicao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        pesquisar(qobject_cast<QLineEdit*>(watched));
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == EdEmpresa)
            EmpresaExit();
        else if (watched == EdSolicitante)
            SolicitanteExit();
        else if (watched == EdMotivo)
            MotivoExit();
        else if (watched == EdRequisicao)
            RequisicaoExit();
        else if (watched == EdSolicitadaInicio)
            SolicitadaInicioExit();
        else if (watched == EdEntregaInicio)
            EntregaInicioExit();
    }
    return QWidget::eventFilter(watched, event);
}

// Opens the selected requisition in its form. The guard looks through the windows of the whole
// application, so a form opened from elsewhere also stops a second one.
void TfrmConsultaRequisicao::AbrirRequisicaoAtual()
{
    const RequisicaoListada* r = requisicaoAtual();
    if (!r)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmCadReqMaterial*>(w) && w->isVisible())
            return;  // the requisition form is open already
    // Without a parent the form is a window of its own, and it deletes itself on close. That
    // deletion is the signal for the new search; as this window is the connection's context, the
    // link goes away if this window is destroyed first.
    auto* form = new TfrmCadReqMaterial;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->AbrirRequisicao = 1;
    form->RegistroRequisicao = r->RQ_REGISTRO;
    // The list is searched again once the form closes.
    connect(form, &QObject::destroyed, this, [this] { recarregar(); });
    form->show();
}

// Opens the quotation of the current history row. A CO_REGISTRO of 0 means the row has no
// quotation, and the double click does nothing.
void TfrmConsultaRequisicao::AbrirCotacaoDoHistorico()
{
    const int linha = GridHistorico->currentRow();
    if (linha < 0 || linha >= historico_.size() || historico_[linha].CO_REGISTRO == 0)
        return;
    auto* form = new TfrmCotacao;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    form->AbrirCotacao(historico_[linha].CO_REGISTRO);
    form->show();
}

// The general rights are mapped to this screen's actions: Incluir allows buying, Editar rejecting
// and Excluir attending. The set is kept because atualizarEstorno consults two more of its rights
// at each change of history row.
void TfrmConsultaRequisicao::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    BtnComprar->setEnabled(direitos.Incluir);
    BtnRejeitar->setEnabled(direitos.Editar);
    BtnAtender->setEnabled(direitos.Excluir);
    atualizarEstorno();
}

// Turns the fields into search criteria. The first field that cannot be read throws, its message
// is shown and false is returned; f may then be partly filled and must not be used.
bool TfrmConsultaRequisicao::lerFiltro(FiltroRequisicoes& f)
{
    try {
        f.empresa = EdEmpresa->text().trimmed();
        f.solicitante = lerInteiroCampo(EdSolicitante->text(), QStringLiteral("Solicitante"));
        f.motivo = lerInteiroCampo(EdMotivo->text(), QStringLiteral("Motivo"));
        f.numero = lerInteiroCampo(EdRequisicao->text(), QString::fromUtf8("Requisição"));
        f.situacao = CbSituacao->currentIndex();
        f.prioridade = CbPrioridade->currentIndex();
        f.solicitadaInicio =
            lerDataCampo(EdSolicitadaInicio->text(), QString::fromUtf8("Data de Solicitação")).date();
        f.solicitadaFim =
            lerDataCampo(EdSolicitadaFim->text(), QString::fromUtf8("Data de Solicitação")).date();
        f.entregaInicio =
            lerDataCampo(EdEntregaInicio->text(), QString::fromUtf8("Data de Reposição")).date();
        f.entregaFim = lerDataCampo(EdEntregaFim->text(), QString::fromUtf8("Data de Reposição")).date();
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

// Runs the search and rebuilds the three grids. With an invalid filter it returns before touching
// anything, so the previous result stays on screen.
void TfrmConsultaRequisicao::LocalizarClick()
{
    FiltroRequisicoes f;
    if (!lerFiltro(f))
        return;
    // Both lists are replaced before a grid is touched, because changing the row count or the
    // current cell can already fire mostrarItens, which reads them. The pointers in itensDaAtual_
    // refer to the old itens_ until mostrarItens rebuilds them.
    requisicoes_ = PesquisarRequisicoes(f);
    // The items of the whole result are fetched in one call, so moving between requisitions needs
    // no further read of items.
    QList<int> chaves;
    for (const RequisicaoListada& r : requisicoes_)
        chaves << r.RQ_REGISTRO;
    itens_ = ItensDasRequisicoes(chaves);
    GridRequisicao->setRowCount(int(requisicoes_.size()));
    for (int i = 0; i < int(requisicoes_.size()); ++i) {
        const RequisicaoListada& r = requisicoes_[i];
        preencherLinha(GridRequisicao, i,
                       {r.EM_RAZAO, NumeroSeisDigitos(r.RQ_NUMERO), dataCarteira(r.RQ_DTSOLITICAO),
                        dataCarteira(r.RQ_DTENTREGA), TextoPrioridade(r.RQ_PRIORIDADE),
                        SituacaoRequisicao(r.RQ_SITUACAO), r.MR_DESCRICAO, r.US_NOME});
    }
    LbTotal->setText(QString::fromUtf8(" Total de Requisição: ") + QString::number(requisicoes_.size()));
    BtnImprimir->setEnabled(!requisicoes_.isEmpty());
    if (!requisicoes_.isEmpty())
        GridRequisicao->setCurrentCell(0, 0);
    // Called explicitly because the signal does not fire when the current cell was already (0, 0),
    // nor when the result is empty and was empty before; the items would then be those of the last
    // search.
    mostrarItens();
}

// The requisition on the grid's current row, or null when there is none. The pointer goes into
// requisicoes_ and is valid until the next search replaces that list.
const RequisicaoListada* TfrmConsultaRequisicao::requisicaoAtual() const
{
    const int linha = GridRequisicao->currentRow();
    return linha >= 0 && linha < requisicoes_.size() ? &requisicoes_[linha] : nullptr;
}

// The same for the items, null without a current row. It points into itens_, so it too must not be
// kept across a search.
const ItemListado* TfrmConsultaRequisicao::itemAtual() const
{
    const int linha = GridItens->currentRow();
    return linha >= 0 && linha < int(itensDaAtual_.size()) ? itensDaAtual_[size_t(linha)] : nullptr;
}

// Picks the current requisition's items out of itens_ and shows them. Without a requisition the
// list is empty, and both the item and the history grid are emptied.
void TfrmConsultaRequisicao::mostrarItens()
{
    itensDaAtual_.clear();
    if (const RequisicaoListada* r = requisicaoAtual())
        for (const ItemListado& i : itens_)
            if (i.RQ_REGISTRO == r->RQ_REGISTRO)
                itensDaAtual_.push_back(&i);
    GridItens->setRowCount(int(itensDaAtual_.size()));
    for (int k = 0; k < int(itensDaAtual_.size()); ++k) {
        const ItemListado& i = *itensDaAtual_[size_t(k)];
        // The whole row is coloured according to the stock and the quantity still to attend.
        preencherLinha(GridItens, k,
                       {QString::number(i.IT_ITEM), i.PR_DESCRICAO, i.PR_UNDVENDA, i.DE_DESCRICAO,
                        qtdeCarteira(i.QTDEESTOQUE), qtdeCarteira(i.IT_QTDREQUISITADA),
                        qtdeCarteira(i.IT_QTDAPROVADA), qtdeCarteira(i.IT_QTDBAIXADA),
                        qtdeCarteira(i.IT_QTDATENDIMENTO), qtdeCarteira(i.QTDEAPROVAR),
                        qtdeCarteira(i.QTDEATENDER)},
                       CorDaLinha(CorDoItem(i.QTDEESTOQUE, i.QTDEATENDER), false));
    }
    if (!itensDaAtual_.empty())
        GridItens->setCurrentCell(0, 0);
    // Needed even after setCurrentCell: if the cell was already current no signal comes, and the
    // history would belong to an item of the previous requisition.
    mostrarHistorico();
}

// Fetches the history anew for the current item, so it is requested at each change of item, unlike
// the items themselves. Without an item the list and the grid are emptied.
void TfrmConsultaRequisicao::mostrarHistorico()
{
    const ItemListado* i = itemAtual();
    historico_ = i ? HistoricoDoItem(i->RQ_REGISTRO, i->IT_ITEM) : QList<AprovacaoListada>();
    GridHistorico->setRowCount(int(historico_.size()));
    for (int k = 0; k < historico_.size(); ++k) {
        const AprovacaoListada& a = historico_[k];
        // Quotation, order and invoice numbers of 0 mean there is none yet, and their cells stay
        // blank.
        preencherLinha(GridHistorico, k,
                       {QString::number(a.IT_ITEM), a.PR_DESCRICAO, qtdeCarteira(a.IA_QUANTIDADE),
                        StatusDaAprovacao(a.IA_STATUS), a.US_NOME, dataCarteira(a.IA_DATAAPROVACAO),
                        a.CO_NUMERO ? NumeroSeisDigitos(a.CO_NUMERO) : QString(),
                        a.OC_CODIGO ? NumeroSeisDigitos(a.OC_CODIGO) : QString(),
                        a.NF_NUMERO ? QString::number(a.NF_NUMERO) : QString()});
    }
    if (!historico_.isEmpty())
        GridHistorico->setCurrentCell(0, 0);
    atualizarEstorno();
}

// Decides whether the current history row can be reversed and with which caption. A rejection (1)
// needs no special right, a purchase (2) needs Localizar and an attendance (4) needs VisualizaLog.
// With status 2 and no Localizar right, no entry matches and the action is hidden.
void TfrmConsultaRequisicao::atualizarEstorno()
{
    const int linha = GridHistorico ? GridHistorico->currentRow() : -1;
    // Without a valid row the status is -1, which matches no entry of the table below.
    const int status = linha >= 0 && linha < historico_.size() ? historico_[linha].IA_STATUS : -1;
    const struct {
        int status;
        const char* texto;
        bool permitido;
    } estornos[] = {{1, "Estornar Rejeição", true},
                    {2, "Estornar Compra", direitos_.Localizar},
                    {4, "Estornar Atendimento", direitos_.VisualizaLog}};
    bool visivel = false;
    for (const auto& e : estornos)
        if (e.status == status && e.permitido) {
            AcEstornar->setText(QString::fromUtf8(e.texto));
            visivel = true;
        }
    AcEstornar->setVisible(visivel);
}

// Searches again and returns to the same place. The requisition is found by its key, since its row
// may have moved; the item is found by its row number. If the requisition no longer meets the
// filter, the first row stays selected.
void TfrmConsultaRequisicao::recarregar()
{
    // Must be read before the search, which replaces the list requisicaoAtual points into.
    const int rq = requisicaoAtual() ? requisicaoAtual()->RQ_REGISTRO : 0;
    const int linhaItem = std::max(GridItens->currentRow(), 0);
    LocalizarClick();
    for (int i = 0; i < requisicoes_.size(); ++i)
        if (requisicoes_[i].RQ_REGISTRO == rq)
            GridRequisicao->setCurrentCell(i, 0);
    // Comes after the requisition is selected, because that selection refills the items and goes
    // back to the first one.
    if (linhaItem < GridItens->rowCount())
        GridItens->setCurrentCell(linhaItem, 0);
}

// Common path of the three decisions: gathers the items that have a quantity to offer, runs the
// dialog and reloads. The callers must have checked that a requisition is selected, as r is used
// here without a test.
void TfrmConsultaRequisicao::decidir(ModoDecisao modo)
{
    const RequisicaoListada* r = requisicaoAtual();
    std::vector<LinhaDecisao> linhas;
    for (const ItemListado* i : itensDaAtual_) {
        LinhaDecisao l;
        l.IT_ITEM = i->IT_ITEM;
        l.PR_REGISTRO = i->PR_REGISTRO;
        l.Produto = i->PR_DESCRICAO;
        l.Und = i->PR_UNDVENDA;
        l.QtdeRequisitada = i->IT_QTDREQUISITADA;
        l.IT_QTDAPROVADA = i->IT_QTDAPROVADA;
        l.IT_QTDBAIXADA = i->IT_QTDBAIXADA;
        l.IT_QTDATENDIMENTO = i->IT_QTDATENDIMENTO;
        if (modo != ModoDecisao::Atender) {
            // Buying and rejecting both draw on the quantity not yet decided.
            l.QtdeAprovar = i->QTDEAPROVAR;
        } else if (i->QTDEATENDER > 0) {
            l.QtdeAprovar = i->QTDEATENDER;
        } else if (i->IT_QTDAPROVADA == 0 && i->IT_QTDBAIXADA == 0 &&
                   (i->IT_QTDATENDIMENTO == 0 || i->IT_QTDATENDIMENTO < i->IT_QTDREQUISITADA)) {
            // Attends straight from the request when nothing was approved or received: 10
            // requested and 4 attended offer 10 - 4 = 6.
            l.QtdeAprovar = i->IT_QTDREQUISITADA - i->IT_QTDATENDIMENTO;
        }
        // Items with nothing left for this decision do not reach the dialog.
        if (l.QtdeAprovar > 0)
            linhas.push_back(l);
    }
    // The dialog gets copies of the item data, so it does not depend on the lists of this form.
    TfrmItensAprovados dialogo(r->RQ_REGISTRO, modo, std::move(linhas), this);
    dialogo.MostrarRequisicao(r->RQ_NUMERO, r->RQ_DTSOLITICAO, r->RQ_DTENTREGA);
    ModalRunner::exec(dialogo);
    // Runs whatever the outcome of the dialog. From here on r and the item pointers are out of
    // date.
    recarregar();
}

void TfrmConsultaRequisicao::ComprarClick()
{
    const RequisicaoListada* r = requisicaoAtual();
    if (!r) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    const ItemListado* i = itemAtual();
    // Looks at the current item; when no item is selected the check is passed over.
    if (i && i->QTDEAPROVAR == 0) {
        informar(QString::fromUtf8("Requisição 100% comprada"));
        return;
    }
    // A requisition in situation 2 is left alone, with no message.
    if (r->RQ_SITUACAO == 2)
        return;
    decidir(ModoDecisao::Comprar);
}

void TfrmConsultaRequisicao::RejeitarClick()
{
    if (!requisicaoAtual()) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    // Adds up the open quantity of the whole requisition, so one item with a balance is enough: 0
    // and 5 give 5, and the dialog opens.
    double aberto = 0;
    for (const ItemListado* i : itensDaAtual_)
        aberto += i->QTDEAPROVAR;
    if (aberto <= 0) {
        informar(QString::fromUtf8("Não há quantidade a comprar para ser rejeitada."));
        return;
    }
    decidir(ModoDecisao::Rejeitar);
}

void TfrmConsultaRequisicao::AtenderClick()
{
    if (!requisicaoAtual()) {
        informar(QString::fromUtf8("Nenhuma requisição selecionada"));
        return;
    }
    if (const ItemListado* i = itemAtual(); i && i->QTDEATENDER <= 0) {
        // An item with no quantity to attend still passes when it can be served straight from the
        // request, matching the last case in decidir. With 10 requested, 4 attended and nothing
        // approved or received it goes on; with 10 attended the message appears.
        const bool livre =
            i->IT_QTDAPROVADA == 0 && i->IT_QTDBAIXADA == 0 && i->IT_QTDATENDIMENTO < i->IT_QTDREQUISITADA;
        if (!livre) {
            informar(QString::fromUtf8("O ítem da requisição já foi atendido"));
            return;
        }
    }
    decidir(ModoDecisao::Atender);
}

void TfrmConsultaRequisicao::EstornarClick()
{
    const int linha = GridHistorico->currentRow();
    // The action's visibility stands for the right to reverse, as atualizarEstorno set it for this
    // very row.
    if (!AcEstornar->isVisible() || linha < 0 || linha >= historico_.size())
        return;
    try {
        // The reversal is recorded with the current user. A refusal by the rules is shown as a
        // warning and a database failure as an error; after either the lists stay as they were,
        // with no new search.
        EstornarAprovacao(historico_[linha].IA_REGISTRO, users::configModulos().Usuario);
    } catch (const RequisicaoRecusada& e) {
        Aviso(e.texto());
        return;
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    // A reversal changes the quantities of the item and may change the requisition's situation, so
    // the whole result is read again.
    recarregar();
}

void TfrmConsultaRequisicao::LegendaClick()
{
    TfrmLegendaRequisicao legenda(this);
    ModalRunner::exec(legenda);
}

}  // namespace kv::purchasing
