/*
 * Edits serial numbers one row at a time; saving a new one starts the next. The query's signals
 * drive the screen: a state change runs estadoMudou, which opens or locks the fields, and a scroll
 * runs atualizarRotulos, and while browsing both lead to mostrarProduto, which finds the product
 * from PR_REGISTRO. edtProduto is not bound to the query, so on an insert edtProdutoExit has to
 * turn the typed code into PR_REGISTRO before validar lets the row pass. The two searches are
 * replaceable functions, so the form can be driven without their dialogs.
 */
#include "stock/forms/TFcaControleSerie.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/RegistryQueries.h"
#include "stock/ControleSerie.h"
#include "stock/forms/GrupoOpcoesCampo.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QAction>
#include <QToolBar>
#include <QToolButton>

namespace kv::stock {

namespace {

// Returns the row's key and drops the code, the opposite of buscarProdutoSerie, because pesquisar
// needs a key to locate while edtProduto needs a code to show.
QString buscarSerie()
{
    QString codigo, registro;
    ui::PesquisaControleSerie(QStringLiteral("TFcaControleSerie"), codigo, registro);
    return registro;
}

QString buscarProdutoSerie()
{
    QString codigo, registro;
    ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                        configuracaoEmpresa().CECODEMP, QString(), registro);
    return codigo;
}

// A read-only edit of a joined column.
QLineEdit* campoDaNota(QWidget* pai, db::DataSet* ds, const char* nome, const char* coluna)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setReadOnly(true);
    new db::FieldBinder(ds, QLatin1String(coluna), e);
    return e;
}

// The group of one invoice's data: number, series, kind, date, party.
QGroupBox* grupoNota(QWidget* pai, db::DataSet* ds, const QString& titulo, const char* prefixo,
                     const QStringList& colunas, const QString& rotuloParte)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QGridLayout(g);
    const QStringList rotulos{QStringLiteral("Num. Nota"),      QString::fromUtf8("Série"),
                              QString::fromUtf8("Espécie"),     QString::fromUtf8("Data Emissão"),
                              QStringLiteral("Reduzido"),       rotuloParte};
    for (int i = 0; i < colunas.size(); ++i) {
        // The widget is named by prefix and column, as in "dbeNUMENTRADA". The bytes are held in a
        // local so that the pointer passed on stays valid during the call.
        const QByteArray nome = QByteArray(prefixo) + colunas.at(i).toLatin1();
        // Three fields go side by side, each label above its edit: item 4 has its label on row 2,
        // column 1 and its edit on row 3. The columns must come in the order of rotulos and be no
        // more than its six.
        l->addWidget(new QLabel(rotulos.at(i), g), (i / 3) * 2, i % 3);
        l->addWidget(campoDaNota(g, ds, nome.constData(), colunas.at(i).toLatin1().constData()), (i / 3) * 2 + 1,
                     i % 3);
    }
    return g;
}

}  // namespace

TFcaControleSerie::TFcaControleSerie(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("FcaControleSerie"), parent), pesquisaSerie(&buscarSerie),
      pesquisaProduto(&buscarProdutoSerie)
{
    setWindowTitle(QString::fromUtf8("Controle Série"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Controle Série"));
    QuControleSerie = registries::criarConsultaCadastro(
        this, SqlControleSerie(), QStringLiteral("CONTROLESERIE"),
        {QStringLiteral("CS_REGISTRO"), QStringLiteral("PR_REGISTRO"), QStringLiteral("CS_SERIE"),
         QStringLiteral("NF_REGISTRO_ENTRADA"), QStringLiteral("NF_REGISTRO_SAIDA"), QStringLiteral("CS_STATUS"),
         QStringLiteral("CECODEMP")},
        QStringLiteral("CS_REGISTRO"));
    QuControleSerie->setObjectName(QStringLiteral("QuControleSerie"));
    setEmpresaRegistro(configuracaoEmpresa().CECODEMP);
    // The same 0 is what pesquisar returns when nothing was chosen and what aposGravar passes to
    // LocalizarRegistro, so the three must agree.
    setChaveVazia(0);

    auto* g = new QGridLayout(TaShPadrao);
    edtProduto = ui::namedWidget<QLineEdit>(TaShPadrao, "edtProduto");
    edtProduto->setMaxLength(6);
    edtProduto->setMaximumWidth(90);
    ui::setUpperCase(edtProduto);
    ui::adicionarPesquisa(edtProduto, QStringLiteral("btnProduto"), [this] { btnProdutoClick(); });
    lblProduto = ui::namedWidget<QLabel>(TaShPadrao, "lblProduto");
    dbeSerie = ui::namedWidget<QLineEdit>(TaShPadrao, "dbeSerie");
    dbeSerie->setMaxLength(15);
    new db::FieldBinder(QuControleSerie, QStringLiteral("CS_SERIE"), dbeSerie);
    gbEntrada = grupoNota(TaShPadrao, QuControleSerie, QStringLiteral("Dados da nota de entrada"), "dbe",
                          {QStringLiteral("NUMENTRADA"), QStringLiteral("SERIEENTRADA"),
                           QStringLiteral("ESPECIEENTRADA"), QStringLiteral("DATAENTRADA"),
                           QStringLiteral("FO_REDUZIDO"), QStringLiteral("FO_RAZAO")},
                          QStringLiteral("Fornecedor"));
    gbEntrada->setObjectName(QStringLiteral("gbEntrada"));
    gbSaida = grupoNota(TaShPadrao, QuControleSerie, QStringLiteral("Dados da nota de saida"), "dbe",
                        {QStringLiteral("NUMSAIDA"), QStringLiteral("SERIESAIDA"), QStringLiteral("ESPECIESAIDA"),
                         QStringLiteral("DATASAIDA"), QStringLiteral("CL_REDUZIDO"), QStringLiteral("CL_RAZAO")},
                        QStringLiteral("Cliente"));
    gbSaida->setObjectName(QStringLiteral("gbSaida"));
    dbrStatus = new GrupoOpcoesCampo(QStringLiteral("Status"),
                                     {{QStringLiteral("Em Estoque"), QStringLiteral("A")},
                                      {QStringLiteral("Baixado"), QStringLiteral("V")}},
                                     2, QuControleSerie, QStringLiteral("CS_STATUS"), TaShPadrao);
    dbrStatus->setObjectName(QStringLiteral("dbrStatus"));

    // The row number l advances with the last widget of each row, so it ends one past the group of
    // options, and that empty row takes the spare height.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Produto"), TaShPadrao), l, 0);
    g->addWidget(edtProduto, l, 1);
    g->addWidget(lblProduto, l++, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Série"), TaShPadrao), l, 0);
    g->addWidget(dbeSerie, l++, 1, 1, 2);
    g->addWidget(gbEntrada, l++, 0, 1, 3);
    g->addWidget(gbSaida, l++, 0, 1, 3);
    g->addWidget(dbrStatus, l++, 0, 1, 3);
    g->setRowStretch(l, 1);
    g->setColumnStretch(2, 1);

    // A period typed anywhere in the form is a comma.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    connect(edtProduto, &QLineEdit::editingFinished, this, &TFcaControleSerie::edtProdutoExit);
    connect(QuControleSerie, &db::DataSet::stateChanged, this, &TFcaControleSerie::estadoMudou);
    connect(QuControleSerie, &db::DataSet::scrolled, this, &TFcaControleSerie::atualizarRotulos);

    setPrimeiroCampo(edtProduto);
    setDataSet(QuControleSerie);
    // The list of the loaded rows, its page hidden, and the moves through
    // them, their buttons hidden too.
    adicionarNavegacao();
    // A widget placed in a tool bar is hidden through its action, so the buttons are matched to
    // their actions here. The separator just before TBtnPrimeiro goes too, or it would stand there
    // dividing nothing.
    const QList<QWidget*> movimentos{TBtnPrimeiro, TBtnAnterior, TBtnProximo, TBtnUltimo};
    const QList<QAction*> acoes = ToolBar1->actions();
    for (int i = 0; i < acoes.size(); ++i)
        if (movimentos.contains(ToolBar1->widgetForAction(acoes.at(i))) ||
            (acoes.at(i)->isSeparator() && i + 1 < acoes.size() &&
             ToolBar1->widgetForAction(acoes.at(i + 1)) == TBtnPrimeiro))
            acoes.at(i)->setVisible(false);
    adicionarPaginaLista();
    // The connection is made if the grid proves to be an item view; a double click then brings the
    // edit page back to the front.
    if (auto* lista = qobject_cast<QAbstractItemView*>(DBGrid1))
        connect(lista, &QAbstractItemView::doubleClicked, this, [this] { PaCoPadrao->setCurrentIndex(0); });
    abrirVazio();
    // Run once by hand, so that the fields are set right even if opening the query brought no
    // state change.
    estadoMudou();
}

TFcaControleSerie::~TFcaControleSerie()
{
    // Closed while the widgets still exist, since a state change raised by closing runs
    // estadoMudou, which uses them.
    QuControleSerie->close();
}

bool TFcaControleSerie::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->text() == QLatin1String(".")) {
            // The comma is sent to the same widget and passes through this filter again, where its
            // text no longer matches, so there is no loop. Returning true drops the period itself.
            QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, tecla->modifiers(), QStringLiteral(","));
            QApplication::sendEvent(objeto, &virgula);
            return true;
        }
    }
    return TKvRegistryForm::eventFilter(objeto, evento);
}

void TFcaControleSerie::estadoMudou()
{
    const auto estado = QuControleSerie->state();
    // The product of a stored serial is fixed.
    edtProduto->setEnabled(estado == db::DataSet::State::Insert);
    dbeSerie->setEnabled(QuControleSerie->isEditing());
    // On an insert or edit the product boxes are left alone, because a refresh then would
    // overwrite the code being typed.
    if (estado == db::DataSet::State::Browse)
        mostrarProduto();
}

void TFcaControleSerie::mostrarProduto()
{
    QString codigo;
    ProdutoSerie p;
    if (QuControleSerie->isOpen() && !QuControleSerie->isEmpty()) {
        try {
            p = ProdutoDaSerie(QuControleSerie->value(QStringLiteral("PR_REGISTRO")).toInt(), &codigo);
        } catch (const std::exception& e) {
            // The failure is shown and the method goes on, so the boxes are still rewritten and do
            // not keep the previous row's product.
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
    }
    edtProduto->setText(codigo);
    lblProduto->setText(p.descricao);
}

void TFcaControleSerie::atualizarRotulos()
{
    // A scroll signal in the middle of an insert or edit must not replace what the user typed.
    if (!QuControleSerie->isEditing())
        mostrarProduto();
}

void TFcaControleSerie::edtProdutoExit()
{
    // The field can lose focus in other states as well; a stored row must keep its product, so the
    // check runs on an insert alone.
    if (!QuControleSerie->isEditing() || QuControleSerie->state() != db::DataSet::State::Insert)
        return;
    if (ui::IgnorarValidacao(edtProduto))
        return;
    // Sends the user back to the code, except when the focus went to the cancel button: pulling it
    // back would get in the way of giving up the row.
    const auto voltar = [this] {
        if (!BtnCancelar->hasFocus())
            edtProduto->setFocus();
    };
    if (edtProduto->text().trimmed().isEmpty()) {
        MessageService::error(legenda(), MensagemInformeProduto());
        voltar();
        return;
    }
    ProdutoSerie p;
    try {
        // The code is put in its full form in the box first, and the search then uses that form.
        edtProduto->setText(CodigoProdutoSerie(edtProduto->text()));
        p = BuscarProdutoSerie(edtProduto->text());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    // A negative registro means that no product accepting serials was found. PR_REGISTRO is set to
    // null, which reads as 0 in validar, so an earlier valid product cannot be saved under the
    // refused code.
    if (p.registro < 0) {
        lblProduto->clear();
        QuControleSerie->setValue(QStringLiteral("PR_REGISTRO"), QVariant());
        MessageService::error(legenda(), MensagemProdutoSemSerie());
        voltar();
        return;
    }
    lblProduto->setText(p.descricao);
    QuControleSerie->setValue(QStringLiteral("PR_REGISTRO"), p.registro);
}

void TFcaControleSerie::btnProdutoClick()
{
    if (QuControleSerie->state() != db::DataSet::State::Insert || !pesquisaProduto)
        return;
    // Just the code is filled in here; the lookup and the writing of PR_REGISTRO belong to
    // edtProdutoExit. A blank answer leaves the box as it was.
    const QString codigo = pesquisaProduto().trimmed();
    if (codigo.isEmpty())
        return;
    edtProduto->setText(codigo);
    edtProduto->setFocus();
}

void TFcaControleSerie::novoRegistro()
{
    // "A" is the value of the "Em Estoque" option of dbrStatus, so a new serial starts with that
    // one chosen.
    QuControleSerie->setValue(QStringLiteral("CS_STATUS"), QStringLiteral("A"));
    QuControleSerie->setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
    // Waiting for an outgoing invoice: the next one of the company that sells
    // the product takes it (a null one would never leave).
    QuControleSerie->setValue(QStringLiteral("NF_REGISTRO_SAIDA"), 0);
    // estadoMudou does not refresh these two on an insert, so without clearing they would still
    // show the product of the row before.
    edtProduto->clear();
    lblProduto->clear();
}

bool TFcaControleSerie::validar()
{
    const bool novo = QuControleSerie->state() == db::DataSet::State::Insert;
    const QString serie = SerieDigitada(QuControleSerie->value(QStringLiteral("CS_SERIE")).toString());
    // The serial is written back in the form SerieDigitada gives it, so the value tested for
    // duplicates is the one that gets stored.
    QuControleSerie->setValue(QStringLiteral("CS_SERIE"), serie);
    QString recusa;
    try {
        // A stored row passes its own key so that it can be told from a duplicate of itself; a new
        // one has no key yet and passes 0.
        recusa = RecusaSerieDuplicada(serie, novo ? 0 : QuControleSerie->value(QStringLiteral("CS_REGISTRO")).toInt());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return false;
    }
    if (!recusa.isEmpty()) {
        MessageService::warning(legenda(), recusa);
        dbeSerie->setFocus();
        return false;
    }
    // Both tests are needed. The box may hold a code that was refused, with PR_REGISTRO null, or
    // it may have been emptied after a valid code, which edtProdutoExit reports without clearing
    // PR_REGISTRO.
    if (novo && (edtProduto->text().trimmed().isEmpty() ||
                 QuControleSerie->value(QStringLiteral("PR_REGISTRO")).toInt() <= 0)) {
        MessageService::error(legenda(), MensagemProdutoInvalido());
        // The product box is on the first page, which must be in front before the box can take the
        // focus.
        PaCoPadrao->setCurrentIndex(0);
        edtProduto->setFocus();
        return false;
    }
    return true;
}

void TFcaControleSerie::aposGravar(bool novo)
{
    // Comes before the new insert: done after it, the move would disturb the row just started.
    LocalizarRegistro(0);
    // Serials are typed one after another.
    if (novo)
        TBtnIncluirClick();
}

QVariant TFcaControleSerie::pesquisar()
{
    const QString registro = pesquisaSerie ? pesquisaSerie().trimmed() : QString();
    bool numero = false;
    const int chave = registro.toInt(&numero);
    // The text "12" gives key 12, while a blank or non-numeric answer gives 0.
    return numero ? QVariant(chave) : QVariant(0);
}

}  // namespace kv::stock
