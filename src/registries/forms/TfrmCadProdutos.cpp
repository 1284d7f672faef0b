/*
 * Runs the product registry form: it builds the pages, binds edits to the columns of QuProdutos,
 * and turns typed codes into stored keys and shown descriptions. QuProdutos leads, and
 * LocalizarRegistro reopens the technical description and the item grade for the product it shows,
 * after which atualizarRotulos paints the widgets that have no binding. Pictures, the project
 * path, the accounting codes and the memo text live in members or widgets until a save. On the way
 * out, validar checks and copies the accounting codes into the record, antesDoPost prepares the
 * dependent data and keeps copies of the pictures, and aposGravar writes those copies under the
 * saved key. The unbound values therefore need their own handling wherever a record is located,
 * created, cancelled or saved.
 */
#include "registries/forms/TfrmCadProdutos.h"

#include "common/AmountText.h"
#include "db/Statement.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/gui/ModalRunner.h"
#include "registries/BoundStatement.h"
#include "registries/ProductPictures.h"
#include "registries/ProductPurchaseOrders.h"
#include "registries/ProductRecord.h"
#include "registries/ProductStock.h"
#include "registries/ServiceRules.h"
#include "registries/TCampo.h"
#include "registries/TaxSituationLookups.h"
#include "registries/forms/MessageCaptions.h"
#include "registries/forms/ProductTaxSearches.h"
#include "registries/forms/TfmGradeItens.h"
#include "ui/RegistryRecord.h"
#include "ui/TKvQuery.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadProdutos.h"
#include "ui_TfrmCadProdutosCompras.h"
#include "ui_TfrmCadProdutosDescricao.h"
#include "ui_TfrmCadProdutosImagens.h"
#include "ui_TfrmCadProdutosPedidos.h"
#include "users/LoggedUser.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>

#include <exception>

namespace kv::registries {

namespace {

// A closed or empty data set gives an empty string, so callers can compare or look up the result
// without testing for a record first. The trim lets a stored "R " match the letter "R".
QString texto(const db::DataSet* ds, const char* campo)
{
    return ds->isOpen() && !ds->isEmpty() ? ds->value(QString::fromLatin1(campo)).toString().trimmed()
                                          : QString();
}

// A file chosen in the program's own file dialog (shown through the modal
// runner); empty when cancelled.
QString escolherArquivo(QWidget* janela, const char* nome, QFileDialog::AcceptMode modo,
                        const QString& titulo, const QString& arquivoProposto, const QString& filtro = {})
{
    QFileDialog dialog(janela, titulo);
    dialog.setObjectName(QString::fromLatin1(nome));
    // Forces Qt's own widget dialog instead of the desktop's, so the object name set above belongs
    // to the dialog the user really sees.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(modo);
    // Opening demands a file that exists; saving has to accept a name that does not exist yet.
    dialog.setFileMode(modo == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!filtro.isEmpty())
        dialog.setNameFilter(filtro);
    // The proposal may be a folder or a full path. An existing folder becomes the starting
    // directory with nothing selected, while "/fotos/a.jpg" starts in /fotos with a.jpg proposed
    // as the name.
    const QFileInfo proposto(arquivoProposto);
    dialog.setDirectory(proposto.isDir() ? arquivoProposto : proposto.path());
    if (!proposto.isDir())
        dialog.selectFile(proposto.fileName());
    // The list is tested as well as the result, because first() must not be called on an empty
    // list.
    if (ModalRunner::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// Formats with Brazilian separators whatever the system locale is: 1234.5 with two places gives
// "1.234,50".
QString numeroTexto(double v, int casas)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas);
}

}  // namespace

// The order of the steps matters. The pages come first, then the data sets, then the bindings and
// searches that use both, then the configuration values that the painting methods read. The data
// set is handed to the base after that, and the first record is opened last, when everything its
// signals reach already exists.
TfrmCadProdutos::TfrmCadProdutos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadProdutos"), parent),
      estoque_(std::make_unique<Ui::TfrmCadProdutosEstoque>()),
      pedidos_(std::make_unique<Ui::TfrmCadProdutosPedidos>()),
      compras_(std::make_unique<Ui::TfrmCadProdutosCompras>()),
      descricao_(std::make_unique<Ui::TfrmCadProdutosDescricao>()),
      imagens_(std::make_unique<Ui::TfrmCadProdutosImagens>())
{
    estoque_->setupUi(TaShPadrao);
    // Set after setupUi, so the page keeps this name whatever the designer form carries.
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Produtos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Estoque"));
    // Takes the page pointer by reference, so the member itself receives the new widget. It has to
    // run before the matching setupUi call, which needs an existing page, and the tab order
    // follows the order of the calls.
    const auto pagina = [this](QWidget*& w, const char* nome, const QString& titulo) {
        w = new QWidget(PaCoPadrao);
        w->setObjectName(QString::fromLatin1(nome));
        PaCoPadrao->addTab(w, titulo);
    };
    pagina(tsPedidos, "tsPedidos", QStringLiteral("Pedidos"));
    pedidos_->setupUi(tsPedidos);
    tsPedidos->setObjectName(QStringLiteral("tsPedidos"));
    pagina(tsCompras, "tsCompras", QStringLiteral("Compras"));
    compras_->setupUi(tsCompras);
    tsCompras->setObjectName(QStringLiteral("tsCompras"));
    pagina(tsDescricao, "tsDescricao", QString::fromUtf8("Descrição Técnica"));
    descricao_->setupUi(tsDescricao);
    tsDescricao->setObjectName(QStringLiteral("tsDescricao"));
    pagina(tsImagens, "tsImagens", QStringLiteral("Imagens "));
    imagens_->setupUi(tsImagens);
    tsImagens->setObjectName(QStringLiteral("tsImagens"));
    // These pages have no content; addTab returns the index, which is hidden at once. They come
    // after the visible pages and so do not shift their positions.
    for (const char* oculta : {"Fornecedores", "Preços", "Movimentação"}) {
        auto* w = new QWidget(PaCoPadrao);
        PaCoPadrao->setTabVisible(PaCoPadrao->addTab(w, QString::fromUtf8(oculta)), false);
    }

    // The order of the items is part of the stored data: PR_EAN holds the index plus one, so EAN
    // 13 is 1 and UPCE is 4. Inserting or moving an item would change the meaning of saved
    // records.
    estoque_->CoEan->addItems(
        {QStringLiteral("EAN 13"), QStringLiteral("EAN 8"), QStringLiteral("UPCA"), QStringLiteral("UPCE")});
    // Neither value is typed: the digit is worked out from the code in DBEDCodPedExit, and the
    // registration date is for display.
    estoque_->DBEdPR_DIGITO->setReadOnly(true);
    estoque_->DBDateEdit1->setReadOnly(true);
    estoque_->dbPR_BARRAS->setToolTip(
        QString::fromUtf8("Digite ou passe a Leitora Óptica no Código de Barras."));
    for (QLineEdit* e :
         {estoque_->dbPR_BARRAS, pedidos_->dbPR_Chave1, pedidos_->dbPR_Chave2, pedidos_->dbPR_Chave3})
        ui::setUpperCase(e);

    QuProdutos = ProductRecord::criarQuProdutos(this);
    QuPrdDescricao = ProductRecord::criarQuPrdDescricao(this);
    quProdutoGrade = ProductRecord::criarQuProdutoGrade(this);
    // The item's own columns, looked up by GR_PRODUTO.
    for (const char* c : {"PR_CODIGO", "PR_CHAVE01", "PR_CHAVE02", "PR_CHAVE03", "PR_DESCRICAO",
                          "PR_UNDVENDA", "PR_VLRVENDA", "PR_LUCROSUBTRIB"}) {
        const QString coluna = QString::fromLatin1(c);
        // Runs one query for one column of one row each time the value is calculated. The column
        // name is put into the SQL text because a name cannot be a bound parameter; it comes from
        // the fixed list above, while the key is bound as :R.
        quProdutoGrade->addCalculatedField(coluna, [coluna](const db::DataSet& g) -> QVariant {
            const int produto = g.value(QStringLiteral("GR_PRODUTO")).toInt();
            // A row just appended has no product yet. Its null key reads as 0, and the cell stays
            // blank without a query.
            if (produto <= 0)
                return {};
            QSqlQuery q = executarComValores(
                QStringLiteral("select %1 from PRODUTOS where PR_REGISTRO = :R").arg(coluna),
                {{QStringLiteral("R"), produto}});
            return db::nextRow(q) ? q.value(0) : QVariant();
        });
    }
    auto* gradeModelo = compras_->dbGridGrade->setDataSet(
        quProdutoGrade,
        {QStringLiteral("GR_NUMERO"), QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
         QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"), QStringLiteral("PR_DESCRICAO"),
         QStringLiteral("PR_UNDVENDA"), QStringLiteral("GR_QUANTIDADE"), QStringLiteral("PR_VLRVENDA"),
         QStringLiteral("PR_LUCROSUBTRIB")});
    const std::pair<const char*, const char*> titulos[] = {
        {"GR_NUMERO", "Item"},        {"PR_CODIGO", "Código"},         {"PR_CHAVE01", "Chave01"},
        {"PR_CHAVE02", "Chave02"},    {"PR_CHAVE03", "Chave03"},       {"PR_DESCRICAO", "Descrição"},
        {"PR_UNDVENDA", "Un"},        {"GR_QUANTIDADE", "Quantidade"}, {"PR_VLRVENDA", "Vlr Venda"},
        {"PR_LUCROSUBTRIB", "Margem"}};
    for (const auto& [campo, titulo] : titulos)
        gradeModelo->setTitle(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    // Null cells become blank instead of "0,00". The price and the margin get two Brazilian
    // decimals, so 12.5 is shown as "12,50", and other columns are shown as trimmed text. Names
    // are compared without regard to case, so the spelling of a column name does not matter.
    gradeModelo->setFormatter([](const QString& campo, const QVariant& valor) -> QString {
        if (valor.isNull())
            return {};
        if (campo.compare(QLatin1String("PR_VLRVENDA"), Qt::CaseInsensitive) == 0 ||
            campo.compare(QLatin1String("PR_LUCROSUBTRIB"), Qt::CaseInsensitive) == 0)
            return numeroTexto(valor.toDouble(), 2);
        return valor.toString().trimmed();
    });
    compras_->dbGridGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    compras_->dbGridGrade->setCodGrid(80);
    compras_->dbGridPedido->setCodGrid(80);
    compras_->dbGridPedido->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quPedidos = ProductPurchaseOrders::criarQuPedidos(this);
    auto* pedidosModelo = compras_->dbGridPedido->setDataSet(
        quPedidos,
        {QStringLiteral("OC_CODIGO"), QStringLiteral("OC_DTACOMPRA"), QStringLiteral("OC_DTAPREVISAO"),
         QStringLiteral("status"), QStringLiteral("FO_RAZAO"), QStringLiteral("FO_DESCRICAO"),
         QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRUNITARIO"), QStringLiteral("IT_VLRTOTAL")});
    const std::pair<const char*, const char*> titulosPedido[] = {{"OC_CODIGO", "Número"},
                                                                 {"OC_DTACOMPRA", "Emissão"},
                                                                 {"OC_DTAPREVISAO", "Previsão de Entrega"},
                                                                 {"status", "Status"},
                                                                 {"FO_RAZAO", "Fornecedor"},
                                                                 {"FO_DESCRICAO", "Formas de Pagamento"},
                                                                 {"IT_QUANTIDADE", "Quantidade"},
                                                                 {"IT_VLRUNITARIO", "Valor Unitário"},
                                                                 {"IT_VLRTOTAL", "Valor Total"}};
    for (const auto& [campo, titulo] : titulosPedido)
        pedidosModelo->setTitle(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    pedidosModelo->setFormatter(&ProductPurchaseOrders::texto);
    // Widths as designed, before the users' own layouts are read.
    const int larguras[] = {70, 85, 130, 150, 230, 150, 90, 100, 100};
    for (int i = 0; i < int(std::size(larguras)); ++i)
        compras_->dbGridPedido->setColumnWidth(i, larguras[i]);
    for (ui::TKvDBGrid* g : {compras_->dbGridGrade, compras_->dbGridPedido})
        g->setCodUsu(users::loggedUser().id());
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // Pairs an action's name with the grid method it runs, so both grids can share one menu.
    const std::pair<const char*, void (ui::TKvDBGrid::*)()> acoes[] = {
        {"Remover", &ui::TKvDBGrid::RemoverColuna},
        {"Configurar", &ui::TKvDBGrid::ConfigurarColunas},
        {"Restaurar", &ui::TKvDBGrid::RestaurarColunas}};
    for (const auto& [nome, acao] : acoes) {
        QAction* a = pmGrid->addAction(QString::fromLatin1(nome));
        a->setObjectName(QString::fromLatin1(nome));
        // The grid is chosen when the action is triggered, not here, because the same menu hangs
        // on both grids. The method pointer is copied into the lambda, since the table it comes
        // from ends with the constructor.
        connect(a, &QAction::triggered, this, [this, acao = acao] { (gradeDoMenu()->*acao)(); });
    }
    compras_->dbGridGrade->setPopupMenu(pmGrid);
    compras_->dbGridPedido->setPopupMenu(pmGrid);
    // The purchase orders are first read when the "Compras" page is shown, so that opening the
    // form does not pay for the query. From then on atualizarRotulos reopens them whenever the
    // product changes.
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, [this] {
        if (PaCoPadrao->currentWidget() == tsCompras && !pedidosAbertos_) {
            // Set before the query runs, so a failure is not repeated each time the page is
            // selected; the next change of product tries again.
            pedidosAbertos_ = true;
            db::runFromUi([this] { abrirPedidos(); });
        }
    });

    // Needs the data sets created above, because the binders are attached to QuProdutos.
    ligarCampos();
    ligarImagens();
    ligarPesquisas();
    for (QWidget* lado :
         {static_cast<QWidget*>(pedidos_->gbEntrada), static_cast<QWidget*>(pedidos_->gbSaida)})
        for (QLineEdit* e : lado->findChildren<QLineEdit*>())
            e->setMinimumWidth(80);
    // Edits share the width of their boxes.
    for (auto* grade : findChildren<QGridLayout*>())
        if (grade->columnCount() >= 4) {
            grade->setColumnStretch(1, 1);
            grade->setColumnStretch(3, 1);
        }

    // The description limits come from the selected company's configuration.
    db::runFromUi([this] {
        QSqlQuery q = executarComValores(
            QStringLiteral("select CO_NFSAIDACOL, CO_NFSAIDAITENS from CODIGOS where CECODEMP = :E"),
            {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
        // Without a configuration row both members keep the values they had. aplicarLimites passes
        // them on when it works out the limits of the memo.
        if (db::nextRow(q)) {
            colunasNota_ = q.value(0).toInt();
            linhasNota_ = q.value(1).toInt();
        }
    });

    // The accounting fields, and the account grade they require.
    db::runFromUi([this] {
        // Has to be known before the first record opens: estadoMudou enables the accounting
        // widgets by contabil_, and mostrarConta checks the account against grauConta_.
        contabil_ = ProductRules::contabilEmUso();
        grauConta_ = ProductRules::grauConta(configuracaoEmpresa().CECODEMP);
    });
    // marcarLog reads the product's code from this column, so it must be set before a record is
    // opened.
    colunaCodigo_ = ServiceRules::colunaCodigo(configuracaoEmpresa().tipoCodigoCompras).coluna;
    // The log settings exist only on TKvQuery; with another kind of data set the cast gives null
    // and the block is skipped.
    if (auto* d = qobject_cast<ui::TKvQuery*>(QuPrdDescricao)) {
        d->User = users::loggedUser().id();
        d->Empresa = configuracaoEmpresa().CECODEMP;
        d->MaxLog = configuracaoEmpresa().maxLog;
    }

    // The record tool bar's own question.
    setConfirmacaoExcluir(QStringLiteral("Deseja excluir o registro ?"));
    setLegendaExcluir(QString::fromUtf8("Atenção"));

    // The edit cycle's own steps around the base's.
    disconnect(TBtnEditar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnEditarClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadProdutos::editarClick);
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadProdutos::excluirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadProdutos::cancelarClick);
    connect(QuProdutos, &db::DataSet::scrolled, this, &TfrmCadProdutos::atualizarRotulos);

    setDireitosProprios(true);
    setChaveVazia(0);
    setPrimeiroCampo(estoque_->DBEdPR_DESCRICAO);
    // Has to come before the stateChanged connection below. Qt calls slots in the order they were
    // connected, so estadoMudou then runs after the base's handling and has the last word on what
    // is enabled.
    setDataSet(QuProdutos);
    {
        const auto coluna = ServiceRules::colunaCodigo(configuracaoEmpresa().tipoCodigoCompras);
        setVerLog(coluna.coluna, coluna.legenda, QStringLiteral("P"));
    }
    // After the base's own handling of the state, which enables the edit
    // pages only while editing.
    connect(QuProdutos, &db::DataSet::stateChanged, this, &TfrmCadProdutos::estadoMudou);
    // "Compras" also lists the open purchase orders, read while browsing:
    // the page stays enabled and only its edit boxes follow the state.
    tsCompras->installEventFilter(this);
    // Opens on the first product of the registry company.
    abrirVazio();
    // Applied once by hand, so the widgets are right even if opening the first record caused no
    // change of state.
    estadoMudou();
}

TfrmCadProdutos::~TfrmCadProdutos()
{
    // The base closes the data set after this part is gone: nothing here
    // may hear of it.
    QuProdutos->disconnect(this);
}

// Connects widgets to QuProdutos in three ways: plain edits and check boxes through a binder,
// radio groups and the EAN list through click handlers, and codes through a lookup when the edit
// is left or Enter is pressed. The last two kinds are not repainted by a binder, so
// atualizarRotulos and the methods it calls have to show their stored values.
void TfrmCadProdutos::ligarCampos()
{
    // The binder is not kept in a member: it hangs on its edit as a child, which Qt deletes with
    // the edit. campoDe relies on this, finding binders by searching the form and reading the edit
    // from parent().
    const auto ligar = [this](const char* campo, QLineEdit* e) {
        new db::FieldBinder(QuProdutos, QString::fromLatin1(campo), e);
    };
    const auto marcar = [this](const char* campo, QCheckBox* b) {
        new db::FieldBinder(QuProdutos, QString::fromLatin1(campo), b);
    };
    auto* e = estoque_.get();
    ligar("PR_CODIGO", e->DBEDCodPed);
    ligar("PR_DIGITO", e->DBEdPR_DIGITO);
    ligar("PR_DTACADASTRO", e->DBDateEdit1);
    ligar("PR_BARRAS", e->dbPR_BARRAS);
    ligar("PR_DESCRICAO", e->DBEdPR_DESCRICAO);
    ligar("PR_COMPL_DESCR", e->dbPR_COMPL_DESCR);
    ligar("PR_DATINA", e->edDatIna);
    ligar("PR_MINIMO", e->DBEdPR_MINIMO);
    ligar("PR_MAXIMO", e->DBEdPR_MAXIMO);
    ligar("PR_PONTOPEDIDO", e->DBEdPR_PONTOPEDIDO);
    ligar("PR_PESO", e->DBEdPR_PESO);
    ligar("PR_PESOEMBALAGEM", e->DBEdPR_PESOEMBALAGEM);
    ligar("PR_QTDEMBALAGEM", e->DBEdPR_QTDEMBALAGEM);
    marcar("PR_MOV_ESTOQUE", e->dbchMovEstoque);
    auto* p = pedidos_.get();
    ligar("PR_LOCALIZACAO", p->dbPR_LOCALIZACAO);
    ligar("PR_UNDVENDA", p->edtUndVenda);
    ligar("PR_CHAVE01", p->dbPR_Chave1);
    ligar("PR_CHAVE02", p->dbPR_Chave2);
    ligar("PR_CHAVE03", p->dbPR_Chave3);
    ligar("PR_CLASSFISCALR", p->dbPR_CLASSFISCALR);
    ligar("PR_CLASSFISCAL", p->dbeClassificacao);
    ligar("PR_CODFABRICANTE", p->dbPR_CODFABRICANTE);
    marcar("PR_CONTROLESERIE", p->dbchControleSerie);
    marcar("PR_LISTPRE", p->dbchListPre);
    marcar("PR_SALDONEG", p->dbchSaldoNeg);
    ligar("PR_ENT_CEST", p->edtPR_ENT_CEST);
    ligar("PR_ALIQICMSCOMP", p->DBEdPR_ALIQICMSCOMP);
    ligar("PR_ENT_ENQUADRAMENTOIPI", p->DBEdPR_ENT_ENQUADRAMENTOIPI);
    ligar("PR_ALIQIPICOMP", p->DBEdPR_ALIQIPICOMP);
    ligar("RTP_ENT_CODIGO_PIS", p->DBEdRTP_ENT_CODIGO_PIS);
    ligar("PR_ENT_PIS_PERC", p->DBEdPR_ENT_PIS_PERC);
    ligar("RTP_ENT_CODIGO_COFINS", p->DBEdRTP_ENT_CODIGO_COFINS);
    ligar("PR_ENT_COFINS_PERC", p->DBEdPR_ENT_COFINS_PERC);
    ligar("RTC_CODIGO", p->DBEdRTC_CODIGO);
    ligar("PR_SAI_CEST", p->edtPR_SAI_CEST);
    ligar("PR_ALQICMS", p->DBEdPR_ALQICMS);
    ligar("PR_REDUCAOICMS", p->DBEdPR_REDUCAOICMS);
    ligar("RTI_CODIGO", p->DBEdRTI_CODIGO);
    ligar("PR_SAI_ENQUADRAMENTOIPI", p->DBEdPR_SAI_ENQUADRAMENTOIPI);
    ligar("PR_ALQIPI", p->DBEdPR_ALQIPI);
    ligar("RTP_SAI_CODIGO_PIS", p->DBEdRTP_SAI_CODIGO_PIS);
    ligar("PR_ALQPISPASEP", p->DBEdPR_ALQPISPASEP);
    ligar("RTP_SAI_CODIGO_COFINS", p->DBEdRTP_SAI_CODIGO_COFINS);
    ligar("PR_ALQCOFINS", p->DBEdPR_ALQCOFINS);
    marcar("PR_PISRETIDOFONTE", p->dbchPisRetido);
    ligar("PR_ALQICMSSUB", p->DBEdPR_ALQICMSSUB);
    ligar("PR_ALQMARGEM", p->DBEdPR_ALQMARGEM);
    ligar("PR_LUCROSUBTRIB", p->DBEdPR_LUCROSUBTRIB);
    ligar("PR_VLRVENDA", p->DBEdPR_VLRVENDA);
    ligar("PR_QTDMINCOMP", compras_->DBEdPR_QTDMINCOMP);
    ligar("PR_UNDCOMPRA", compras_->edtUndCOmpra);
    marcar("PR_IMPDESCTEC", descricao_->dbchImpDescTec);

    // Radio groups stored as one letter.
    const auto radio = [this](QRadioButton* b, const char* campo, const char* valor) {
        // Uses clicked, which fires for the user but not for setChecked. atualizarRotulos can
        // therefore paint the buttons without writing anything back to the record.
        connect(b, &QRadioButton::clicked, this, [this, campo, valor] {
            if (QuProdutos->isEditing())
                db::runFromUi(
                    [&] { QuProdutos->setValue(QString::fromLatin1(campo), QString::fromLatin1(valor)); });
        });
    };
    radio(e->rbRevenda, "PR_TIPOPRODUTO", "R");
    radio(e->rbMatPrima, "PR_TIPOPRODUTO", "M");
    radio(e->rbConsumo, "PR_TIPOPRODUTO", "C");
    radio(e->rbAcabado, "PR_TIPOPRODUTO", "A");
    radio(p->rbQuantidade, "PR_TIPOVENDA", "Q");
    radio(p->rbPeso, "PR_TIPOVENDA", "P");
    radio(p->rbAmbos, "PR_TIPOVENDA", "A");
    // Both buttons share one slot, which looks at rbInativo to learn the choice.
    connect(e->rbAtivo, &QRadioButton::clicked, this, &TfrmCadProdutos::dbrbSitClick);
    connect(e->rbInativo, &QRadioButton::clicked, this, &TfrmCadProdutos::dbrbSitClick);
    // activated reports choices by the user alone, so setCurrentIndex does not write to the
    // record. The stored number starts at 1: choosing "UPCA", index 2, stores 3.
    connect(e->CoEan, &QComboBox::activated, this, [this](int indice) {
        if (QuProdutos->isEditing())
            db::runFromUi([&] { QuProdutos->setValue(QStringLiteral("PR_EAN"), indice + 1); });
    });

    connect(e->DBEDCodPed, &QLineEdit::editingFinished, this, &TfrmCadProdutos::DBEDCodPedExit);
    connect(p->dbPR_Chave1, &QLineEdit::editingFinished, this,
            [this] { dbPR_ChaveExit(pedidos_->dbPR_Chave1, QStringLiteral("PR_CHAVE01")); });
    connect(p->dbPR_Chave2, &QLineEdit::editingFinished, this,
            [this] { dbPR_ChaveExit(pedidos_->dbPR_Chave2, QStringLiteral("PR_CHAVE02")); });
    connect(p->dbPR_Chave3, &QLineEdit::editingFinished, this,
            [this] { dbPR_ChaveExit(pedidos_->dbPR_Chave3, QStringLiteral("PR_CHAVE03")); });
    // The two ICMS codes are looked up on Enter, and their handlers then move the focus to the
    // CEST edit or past it. The IPI codes are looked up on editingFinished, which also fires when
    // the edit is left with the mouse.
    connect(p->edtSitIcms, &QLineEdit::returnPressed, this, &TfrmCadProdutos::edtSitIcmsEnter);
    connect(p->DBEdRTC_CODIGO, &QLineEdit::returnPressed, this, &TfrmCadProdutos::DBEdRTC_CODIGOEnter);
    connect(p->edtSitIPI, &QLineEdit::editingFinished, this, &TfrmCadProdutos::edtSitIPIExit);
    connect(p->DBEdRTI_CODIGO, &QLineEdit::editingFinished, this, [this] {
        QLineEdit* e = pedidos_->DBEdRTI_CODIGO;
        if (!QuProdutos->isEditing() || e->text().trimmed().isEmpty()) {
            pedidos_->StRTI_CODIGO->clear();
            return;
        }
        // The code is completed before it is stored and looked up, so the column and the
        // description refer to the same code.
        const QString codigo = TaxSituationLookups::codigoCompletado(e->text(), 3);
        QuProdutos->setValue(QStringLiteral("RTI_CODIGO"), codigo);
        const auto d = TaxSituationLookups::ipi(codigo);
        pedidos_->StRTI_CODIGO->setText(d.value_or(QString()));
        if (!d) {
            MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
            e->setFocus();
        }
    });
    // One row for each PIS or COFINS code: edit, description, column and search button. The loop
    // below gives the four the same handlers, so a change of behaviour is made once.
    const std::tuple<QLineEdit*, QLabel*, const char*, QToolButton*> pis[] = {
        {p->DBEdRTP_ENT_CODIGO_PIS, p->stPisEnt, "RTP_ENT_CODIGO_PIS", p->btnRTP_ENT_CODIGO_PIS},
        {p->DBEdRTP_ENT_CODIGO_COFINS, p->stCofinsEnt, "RTP_ENT_CODIGO_COFINS", p->btnRTP_ENT_CODIGO_COFINS},
        {p->DBEdRTP_SAI_CODIGO_PIS, p->stPisSai, "RTP_SAI_CODIGO_PIS", p->btnRTP_SAI_CODIGO_PIS},
        {p->DBEdRTP_SAI_CODIGO_COFINS, p->stCofinsSai, "RTP_SAI_CODIGO_COFINS", p->btnRTP_SAI_CODIGO_COFINS}};
    for (const auto& [edit, rotulo, campo, botao] : pis) {
        // The captures copy the pointers out of the row, because the table is a local array and is
        // gone when the signal fires.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit = edit, rotulo = rotulo, campo = campo] {
            if (!QuProdutos->isEditing() || ui::IgnorarValidacao(edit))
                return;
            if (edit->text().trimmed().isEmpty()) {
                rotulo->clear();
                return;
            }
            // The typed text is brought to its two-position form first; that form is what is
            // stored, shown and looked up.
            const QString codigo = TaxSituationLookups::codigoCompletado(edit->text(), 2);
            QuProdutos->setValue(QString::fromLatin1(campo), codigo);
            edit->setText(codigo);
            const auto d = TaxSituationLookups::pisCofins(codigo);
            rotulo->setText(d.value_or(QString()));
            if (!d) {
                MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
                edit->setFocus();
            }
        });
        pesquisa(botao, edit, [this, edit = edit, campo = campo] {
            QString codigo, registro;
            ui::PesquisaSituacaoTributariaPisCofins(QString(), codigo, registro);
            if (!codigo.isEmpty() && QuProdutos->isEditing()) {
                QuProdutos->setValue(QString::fromLatin1(campo), codigo.trimmed());
                edit->setFocus();
            }
        });
    }
    // One handler serves purchase and sale; comparing the edit's pointer picks the matching label
    // and column.
    for (QLineEdit* cest : {p->edtPR_ENT_CEST, p->edtPR_SAI_CEST}) {
        connect(cest, &QLineEdit::returnPressed, this, [this, cest] {
            if (!QuProdutos->isEditing() || cest->text().trimmed().isEmpty())
                return;
            const auto d = TaxSituationLookups::cest(cest->text());
            QLabel* rotulo =
                cest == pedidos_->edtPR_ENT_CEST ? pedidos_->lblPR_ENT_CEST : pedidos_->lblPR_SAI_CEST;
            rotulo->setText(d.value_or(QString()));
            if (!d) {
                MessageService::warning(nomeModulo(), QString::fromUtf8("Código CEST não encontrado!!! "));
                // An unknown CEST does not stay in the record: its column is emptied before the
                // focus goes back to the edit.
                QuProdutos->setValue(cest == pedidos_->edtPR_ENT_CEST ? QStringLiteral("PR_ENT_CEST")
                                                                      : QStringLiteral("PR_SAI_CEST"),
                                     QString());
                cest->setFocus();
            }
        });
    }
    // These codes have no description label, so only their existence is checked. After a miss both
    // edit and column are emptied, and the empty text then makes the handler return early if the
    // edit is left again.
    for (QLineEdit* enq : {p->DBEdPR_ENT_ENQUADRAMENTOIPI, p->DBEdPR_SAI_ENQUADRAMENTOIPI}) {
        connect(enq, &QLineEdit::editingFinished, this, [this, enq] {
            if (!QuProdutos->isEditing() || ui::IgnorarValidacao(enq) || enq->text().trimmed().isEmpty())
                return;
            if (!TaxSituationLookups::enquadramentoIpi(enq->text())) {
                MessageService::warning(nomeModulo(),
                                        QString::fromUtf8("Enquadramento de IPI não encontrado!!! "));
                enq->clear();
                QuProdutos->setValue(enq == pedidos_->DBEdPR_ENT_ENQUADRAMENTOIPI
                                         ? QStringLiteral("PR_ENT_ENQUADRAMENTOIPI")
                                         : QStringLiteral("PR_SAI_ENQUADRAMENTOIPI"),
                                     QString());
                enq->setFocus();
            }
        });
    }
    connect(p->dbeClassificacao, &QLineEdit::editingFinished, this, &TfrmCadProdutos::dbeClassificacaoExit);
    // Tests the edit state itself, so one action can be given directly to both the button and F2.
    const auto pesquisarClassificacao = [this] {
        if (!QuProdutos->isEditing())
            return;
        QString codigo, registro;
        ui::PesquisaClassificacaoFiscal(QStringLiteral("TfmClassFiscal"), codigo, registro);
        if (!codigo.isEmpty())
            QuProdutos->setValue(QStringLiteral("PR_CLASSFISCAL"), codigo.trimmed());
    };
    connect(p->btnClassificacao, &QToolButton::clicked, this, pesquisarClassificacao);
    registrarPesquisaF2(p->dbeClassificacao, pesquisarClassificacao);
    pesquisa(p->btnRTC_CODIGO, p->DBEdRTC_CODIGO, [this] {
        QString codigo, registro;
        ui::PesquisaSituacaoTributariaICMS(QString(), codigo, registro);
        if (!codigo.isEmpty() && QuProdutos->isEditing())
            QuProdutos->setValue(QStringLiteral("RTC_CODIGO"), codigo.trimmed());
    });
    pesquisa(p->btnRTI_CODIGO, p->DBEdRTI_CODIGO, [this] {
        QString codigo, registro;
        ui::PesquisaSituacaoTributariaIPI(QString(), codigo, registro);
        if (!codigo.isEmpty() && QuProdutos->isEditing())
            QuProdutos->setValue(QStringLiteral("RTI_CODIGO"), codigo.trimmed());
    });

    // Expense, revenue and group codes: typed codes, stored keys.
    const auto financeiro = [this](QLineEdit* edit, QLabel* rotulo, char tipo, const char* campo,
                                   const char* falta, std::function<void()> depois) {
        // Everything is captured by value, because the handler outlives the parameters of this
        // call. The strings behind the char pointers are literals and stay valid.
        connect(edit, &QLineEdit::editingFinished, this, [=, this] {
            if (!QuProdutos->isEditing() || ui::IgnorarValidacao(edit))
                return;
            if (edit->text().trimmed().isEmpty()) {
                if (depois)
                    depois();
                return;
            }
            std::optional<ProductRules::Achado> achado;
            // A failed query returns here without touching the label or the column, so a database
            // error is not taken for an unknown code.
            if (!db::runFromUi([&] { achado = ProductRules::codigoFinanceiro(tipo, edit->text()); }))
                return;
            rotulo->setText(achado ? achado->descricao : QString());
            // An unknown code stores key 0, which mostrarDespesaReceita treats as no link.
            QuProdutos->setValue(QString::fromLatin1(campo),
                                 achado ? QVariant(achado->registro) : QVariant(0));
            if (!achado) {
                MessageService::warning(kKvMarlo, QString::fromUtf8(falta));
                edit->setFocus();
            } else if (depois) {
                depois();
            }
        });
    };
    // The empty function means there is no follow-up step; the handler tests it before calling.
    financeiro(e->MaDespesa, e->stDespesa, 'D', "DS_REGISTRO", "Despesa não cadastrada.", {});
    // Without the cost centre, the revenue is the last field of "Estoque".
    financeiro(e->MaReceita, e->stReceita, 'R', "RE_REGISTRO", "Receita não cadastrada.", [this] {
        // estadoMudou disables the cost centre edit when accounting is not in use. When it is
        // enabled, dbedtCentroCustoExit makes this jump instead.
        if (!estoque_->dbedtCentroCusto->isEnabled())
            irParaLocalizacao();
    });
    connect(e->MaGr_Registro, &QLineEdit::editingFinished, this, &TfrmCadProdutos::grupoExit);

    connect(compras_->pfGradeIncluir, &QToolButton::clicked, this, &TfrmCadProdutos::pfGradeIncluirClick);
    connect(compras_->pfGradeEditar, &QToolButton::clicked, this, &TfrmCadProdutos::pfGradeEditarClick);
    connect(compras_->pfGradeExcluir, &QToolButton::clicked, this, &TfrmCadProdutos::pfGradeExcluirClick);

    // toggled, unlike clicked, also fires when the binder changes the box for another record, so
    // the limits follow the record as well as the user.
    connect(descricao_->dbchImpDescTec, &QCheckBox::toggled, this, &TfrmCadProdutos::aplicarLimites);
    descricao_->MeObs->installEventFilter(this);
    // Following the cursor signal covers mouse clicks and pasted text too, not just keys.
    connect(descricao_->MeObs, &QPlainTextEdit::cursorPositionChanged, this, &TfrmCadProdutos::MeObsKeyUp);
    connect(descricao_->MeObs, &QPlainTextEdit::textChanged, this, [this] {
        // The memo's length limit.
        QPlainTextEdit* m = descricao_->MeObs;
        const QString t = m->toPlainText();
        // Cuts what goes past the limit from the end of the text. setPlainText would fire
        // textChanged again, hence the blocker, and it puts the cursor at the start, hence the
        // move to the end.
        if (t.size() > limites_.tamanhoMaximo()) {
            const QSignalBlocker b(m);
            m->setPlainText(t.left(limites_.tamanhoMaximo()));
            m->moveCursor(QTextCursor::End);
        }
    });
}

// Choosing or clearing a picture changes just the bytes held in imagensMostradas; they are written
// by aposGravar. The project file works differently: an import keeps its path until the save,
// while export, delete and view go straight to the stored row of the product in localizado_.
void TfrmCadProdutos::ligarImagens()
{
    QPushButton* seleciona[] = {imagens_->btnSeleciona1, imagens_->btnSeleciona2, imagens_->btnSeleciona3};
    QPushButton* limpa[] = {imagens_->btnLimpa1, imagens_->btnLimpa2, imagens_->btnLimpa3};
    for (int i = 0; i < 3; ++i) {
        connect(seleciona[i], &QPushButton::clicked, this, [this, i] {
            const QString arquivo = escolherArquivo(
                this, "dlgSelecionaLogotipo", QFileDialog::AcceptOpen, QStringLiteral("Selecionar logotipo"),
                ProductPictures::pastaInicial(),
                QStringLiteral(
                    "Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Imagem JPEG (*.jpg *.jpeg);;Bitmaps "
                    "(*.bmp);;Icones (*.ico);;Metafiles (*.emf *.wmf)"));
            if (arquivo.isEmpty())
                return;
            QFile f(arquivo);
            if (f.open(QIODevice::ReadOnly)) {
                // Keeps the bytes of the file as they are, not the decoded picture, so the save
                // gets the original content. If the file cannot be opened, the previous picture
                // stays.
                imagensMostradas[i] = f.readAll();
                mostrarImagem(i);
            }
        });
        connect(limpa[i], &QPushButton::clicked, this, [this, i] {
            imagensMostradas[i].clear();
            mostrarImagem(i);
        });
    }
    connect(imagens_->btnImportar, &QPushButton::clicked, this, [this] {
        const QString arquivo = escolherArquivo(this, "dlgImportar", QFileDialog::AcceptOpen, QString(),
                                                ProductPictures::pastaInicial());
        // Cancelling the dialog gives an empty path, which also drops a file chosen earlier and
        // not yet saved.
        projetoPath = arquivo;
        imagens_->sttImport->setText(QFileInfo(arquivo).fileName());
    });
    connect(imagens_->btnExportar, &QPushButton::clicked, this, [this] {
        db::runFromUi([this] {
            // The project is read again for the export, because the form keeps just a flag saying
            // that one is stored, not its content.
            const auto linha = ProductPictures::carregar(configuracaoEmpresa().CECODEMP, localizado_);
            // Without a usable stored name, the proposal is the folder with a trailing slash, so
            // the dialog opens there with no name filled in.
            const QString destino = escolherArquivo(
                this, "dlgExportar", QFileDialog::AcceptSave, QString(),
                ProductPictures::pastaInicial() + QLatin1Char('/') +
                    ProductPictures::nomeParaVisualizar(linha.pathOrigem).value_or(QString()));
            if (destino.isEmpty())
                return;
            QFile f(destino);
            if (f.open(QIODevice::WriteOnly))
                f.write(linha.projeto);
        });
        atualizarBotoesProjeto();
    });
    connect(imagens_->btnExcluirProjeto, &QPushButton::clicked, this, [this] {
        // Called at once, not together with the record's save.
        db::runFromUi(
            [this] { ProductPictures::excluirProjeto(configuracaoEmpresa().CECODEMP, localizado_); });
        projetoPath.clear();
        imagens_->sttImport->clear();
        projetoGuardado_ = false;
        atualizarBotoesProjeto();
    });
    connect(imagens_->btnVisualizar, &QPushButton::clicked, this, [this] {
        db::runFromUi([this] {
            const auto linha = ProductPictures::carregar(configuracaoEmpresa().CECODEMP, localizado_);
            // Gives no path for a kind of file that is not to be opened, and the method ends with
            // the warning.
            const auto caminho = ProductPictures::escreverParaVisualizar(linha.projeto, linha.pathOrigem);
            if (!caminho) {
                MessageService::warning(nomeModulo(),
                                        QString::fromUtf8("Este tipo de arquivo não pode ser aberto."));
                return;
            }
            // Asked before openUrl, which hands the file to whatever program the desktop
            // associates with it.
            if (MessageService::question(
                    nomeModulo(),
                    QStringLiteral("Abrir o arquivo %1?").arg(QFileInfo(*caminho).fileName())) !=
                MessageButton::Yes)
                return;
            QDesktopServices::openUrl(QUrl::fromLocalFile(*caminho));
        });
    });
}

// Finds the edit behind a column by going through the binders. It returns null for columns without
// one, such as ICM_REGISTRO and GR_REGISTRO, so callers must test the result.
QWidget* TfrmCadProdutos::campoDe(const QString& coluna) const
{
    for (auto* b : findChildren<db::FieldBinder*>())
        if (b->fieldName().compare(coluna, Qt::CaseInsensitive) == 0)
            return qobject_cast<QWidget*>(b->parent());
    return nullptr;
}

// Shows the product with the given key. With a key of 0 or less it shows the record abrirProdutos
// comes to, if there is one. The dependent data sets are closed first, so no rows of the previous
// product remain when nothing is found.
void TfrmCadProdutos::LocalizarRegistro(const QVariant& chave)
{
    const int registro = chave.toInt();
    gradeExcluida_ = false;
    quProdutoGrade->close();
    QuPrdDescricao->close();
    ProductRecord::abrirProdutos(*QuProdutos, ProductRules::empresaCadastro(), registro);
    // The description and the grid follow the product shown.
    const int mostrado = registro > 0            ? registro
                         : QuProdutos->isEmpty() ? 0
                                                 : QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt();
    // Key 0 stands for no product: the description and the grade then stay closed, and the methods
    // that read them test isOpen.
    if (mostrado > 0) {
        QuPrdDescricao->clearParams();
        QuPrdDescricao->setParam(QStringLiteral("PR_Registro"), mostrado);
        QuPrdDescricao->open();
        quProdutoGrade->clearParams();
        quProdutoGrade->setParam(QStringLiteral("Data1"), mostrado);
        quProdutoGrade->open();
    }
    if (registro > 0)
        carregarImagens(registro);
    // Needs the record to be open already, since it copies the code from the current row.
    marcarLog();
    atualizarRotulos();
    const bool temRegistro = QuProdutos->isOpen() && !QuProdutos->isEmpty();
    // The accounting codes have no binder. They must be copied into the members before the two
    // calls below, which read the members and not the record.
    contaContabil_ = temRegistro ? texto(QuProdutos, "CTACONTABIL") : QString();
    centroCusto_ = temRegistro ? texto(QuProdutos, "CENTROCUSTO") : QString();
    mostrarConta();
    mostrarCentroCusto();
}

// Opens one product of the company passed in, where LocalizarRegistro uses
// ProductRules::empresaCadastro(). It brings the technical description along but does not load the
// grade, the pictures or the accounting codes.
void TfrmCadProdutos::AbrirProduto(int Registro, const QString& Empresa)
{
    ProductRecord::abrirProdutos(*QuProdutos, Empresa, Registro);
    QuPrdDescricao->close();
    QuPrdDescricao->clearParams();
    QuPrdDescricao->setParam(QStringLiteral("PR_Registro"), Registro);
    QuPrdDescricao->open();
    // Called here because the description is opened after QuProdutos, so a repaint caused by
    // opening the product came too early for it.
    mostrarDescricaoTecnica();
    marcarLog();
}

// Repaints what the binders do not cover. It runs on a scroll of QuProdutos and from
// LocalizarRegistro.
void TfrmCadProdutos::atualizarRotulos()
{
    // While editing, the unbound widgets hold what the user has typed or chosen; repainting from
    // the record would overwrite it.
    if (QuProdutos->isEditing())
        return;
    const bool temRegistro = QuProdutos->isOpen() && !QuProdutos->isEmpty();
    auto* e = estoque_.get();
    // Reverses the stored number: 3 gives index 2, "UPCA". A null or 0 would give -1, which is
    // raised to 0, so such a product shows "EAN 13".
    e->CoEan->setCurrentIndex(
        temRegistro ? std::max(0, QuProdutos->value(QStringLiteral("PR_EAN")).toInt() - 1) : 0);
    const QString tipo = texto(QuProdutos, "PR_TIPOPRODUTO");
    for (auto [b, v] :
         {std::pair{e->rbRevenda, "R"}, {e->rbMatPrima, "M"}, {e->rbConsumo, "C"}, {e->rbAcabado, "A"}}) {
        // In an exclusive group Qt refuses to uncheck the checked button. Turning exclusivity off
        // for a moment lets the whole group go blank when the stored letter matches none of the
        // buttons.
        b->setAutoExclusive(false);
        b->setChecked(tipo == QLatin1String(v));
        b->setAutoExclusive(true);
    }
    const QString venda = texto(QuProdutos, "PR_TIPOVENDA");
    auto* p = pedidos_.get();
    for (auto [b, v] : {std::pair{p->rbQuantidade, "Q"}, {p->rbPeso, "P"}, {p->rbAmbos, "A"}}) {
        b->setAutoExclusive(false);
        b->setChecked(venda == QLatin1String(v));
        b->setAutoExclusive(true);
    }
    const QString sit = texto(QuProdutos, "PR_SITUACAO");
    // On a record, a situation other than "I" counts as active, a blank one included.
    e->rbAtivo->setChecked(sit != QLatin1String("I") && temRegistro);
    e->rbInativo->setChecked(sit == QLatin1String("I"));
    // The calls share one guard: if one throws, those after it are skipped, but the limits and the
    // enabled state below are still updated.
    db::runFromUi([this] {
        mostrarSituacoes();
        mostrarDespesaReceita();
        mostrarDescricaoTecnica();
        mostrarFiguras();
    });
    // The limits come after the text has been filled in, because they depend on the print box of
    // this record and not on the previous one.
    aplicarLimites();
    if (pedidosAbertos_)
        db::runFromUi([this] { abrirPedidos(); });
    estadoMudou();
}

// Clears the labels and the unbound edits first and then fills in what is found. A code that no
// longer exists therefore shows a blank description, not that of the product shown before.
void TfrmCadProdutos::mostrarSituacoes()
{
    auto* p = pedidos_.get();
    for (QLabel* l :
         {p->IcmsDescCompra, p->IpiDescCompra, p->StICMSTrib, p->StRTI_CODIGO, p->stPisEnt, p->stCofinsEnt,
          p->stPisSai, p->stCofinsSai, p->lblPR_ENT_CEST, p->lblPR_SAI_CEST, estoque_->StGr_Registro})
        l->clear();
    p->edtSitIcms->clear();
    p->edtSitIPI->clear();
    if (!QuProdutos->isOpen() || QuProdutos->isEmpty())
        return;
    // ICM_REGISTRO holds the key of the situation, so both the code and the description have to be
    // looked up.
    if (const auto s =
            TaxSituationLookups::icmsPorRegistro(QuProdutos->value(QStringLiteral("ICM_REGISTRO")))) {
        p->edtSitIcms->setText(s->codigo);
        p->IcmsDescCompra->setText(s->descricao);
    }
    // In contrast to ICM_REGISTRO, this column's value is shown and looked up as the code itself.
    const QString ipi = texto(QuProdutos, "IPI_REGISTRO");
    p->edtSitIPI->setText(ipi);
    p->IpiDescCompra->setText(TaxSituationLookups::ipi(ipi).value_or(QString()));
    if (const auto s = TaxSituationLookups::icms(texto(QuProdutos, "RTC_CODIGO")))
        p->StICMSTrib->setText(s->descricao);
    p->StRTI_CODIGO->setText(TaxSituationLookups::ipi(texto(QuProdutos, "RTI_CODIGO")).value_or(QString()));
    p->stPisEnt->setText(
        TaxSituationLookups::pisCofins(texto(QuProdutos, "RTP_ENT_CODIGO_PIS")).value_or(QString()));
    p->stCofinsEnt->setText(
        TaxSituationLookups::pisCofins(texto(QuProdutos, "RTP_ENT_CODIGO_COFINS")).value_or(QString()));
    p->stPisSai->setText(
        TaxSituationLookups::pisCofins(texto(QuProdutos, "RTP_SAI_CODIGO_PIS")).value_or(QString()));
    p->stCofinsSai->setText(
        TaxSituationLookups::pisCofins(texto(QuProdutos, "RTP_SAI_CODIGO_COFINS")).value_or(QString()));
    p->lblPR_ENT_CEST->setText(
        TaxSituationLookups::cest(texto(QuProdutos, "PR_ENT_CEST")).value_or(QString()));
    p->lblPR_SAI_CEST->setText(
        TaxSituationLookups::cest(texto(QuProdutos, "PR_SAI_CEST")).value_or(QString()));
    const int grupo = QuProdutos->value(QStringLiteral("GR_REGISTRO")).toInt();
    estoque_->MaGr_Registro->clear();
    // A null group reads as 0 and needs no query; the edit and label were already cleared.
    if (grupo > 0) {
        QSqlQuery q = executarComValores(
            QStringLiteral("select GR_CODIGO, GR_DESCRICAO from GRUPOPRODUTO where GR_REGISTRO = :R"),
            {{QStringLiteral("R"), grupo}});
        if (db::nextRow(q)) {
            estoque_->MaGr_Registro->setText(q.value(0).toString().trimmed());
            estoque_->StGr_Registro->setText(q.value(1).toString().trimmed());
        }
    }
}

// Shows the expense and the revenue from their stored keys. cancelarClick calls it too, to put
// back the codes after the user has typed over them.
void TfrmCadProdutos::mostrarDespesaReceita()
{
    estoque_->MaDespesa->clear();
    estoque_->MaReceita->clear();
    estoque_->stDespesa->clear();
    estoque_->stReceita->clear();
    if (!QuProdutos->isOpen() || QuProdutos->isEmpty())
        return;
    const auto mostrar = [](const QString& sql, int chave, QLineEdit* e, QLabel* l) {
        if (chave <= 0)
            return;
        QSqlQuery q = executarComValores(sql, {{QStringLiteral("R"), chave}});
        if (db::nextRow(q)) {
            // The code is made of two numbers, each filled with zeros to three digits: 7 and 12
            // are shown as "007.012".
            e->setText(QStringLiteral("%1.%2")
                           .arg(q.value(0).toInt(), 3, 10, QLatin1Char('0'))
                           .arg(q.value(1).toInt(), 3, 10, QLatin1Char('0')));
            l->setText(q.value(2).toString().trimmed());
        }
    };
    mostrar(QStringLiteral("Select ds_cod1, ds_cod2, ds_desc1 From despesas where ds_registro = :R"),
            QuProdutos->value(QStringLiteral("DS_REGISTRO")).toInt(), estoque_->MaDespesa,
            estoque_->stDespesa);
    mostrar(QStringLiteral("Select re_cod1, re_cod2, re_desc1 From receitas where re_registro = :R"),
            QuProdutos->value(QStringLiteral("RE_REGISTRO")).toInt(), estoque_->MaReceita,
            estoque_->stReceita);
}

// Joins the description rows into the memo, one row per line, the reverse of linhasDescricao: rows
// "A", "" and "B" become three lines with the middle one empty. A closed data set empties the
// memo.
void TfrmCadProdutos::mostrarDescricaoTecnica()
{
    QStringList linhas;
    if (QuPrdDescricao->isOpen())
        for (int i = 1; i <= QuPrdDescricao->recordCount(); ++i)
            linhas << QuPrdDescricao->value(i - 1, QuPrdDescricao->fieldIndex(QStringLiteral("PD_DESCRICAO")))
                          .toString();
    // Keeps the length handler from cutting stored text by limits that may still belong to the
    // previous product.
    const QSignalBlocker b(descricao_->MeObs);
    descricao_->MeObs->setPlainText(linhas.join(QLatin1Char('\n')));
}

// Asks for the stock figures under key 0 when there is no product or the product is still being
// inserted, so another product's stock is not shown for it.
void TfrmCadProdutos::mostrarFiguras()
{
    auto* e = estoque_.get();
    const bool inserindo = QuProdutos->state() == db::DataSet::State::Insert;
    const int registro = inserindo ? 0
                         : QuProdutos->isOpen() && !QuProdutos->isEmpty()
                             ? QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt()
                             : 0;
    const ProductStock::Figuras f = ProductStock::calcular(
        QuProdutos->isOpen() && !QuProdutos->isEmpty() ? texto(QuProdutos, "CECODEMP") : QString(), registro);
    // The gross weight is the product plus its packing: 1.25 and 0.05 are shown as "1,300000".
    // Null weights count as 0.
    const double peso = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                            ? QuProdutos->value(QStringLiteral("PR_PESO")).toDouble() +
                                  QuProdutos->value(QStringLiteral("PR_PESOEMBALAGEM")).toDouble()
                            : 0.0;
    e->stCalcPesoBruto->setText(numeroTexto(peso, 6));
    e->stCalcEstoqueAtu->setText(numeroTexto(f.atual, 2));
    compras_->stCalcEstoqueAtu2->setText(numeroTexto(f.atual, 2));
    e->stCalcEstoqueRes->setText(numeroTexto(f.reservado, 2));
    e->stCalcEstoqueDis->setText(numeroTexto(f.disponivel, 2));
    e->stCustoMedio->setText(amountText(f.custoMedio, 3));
    e->stUltimaCompra->setText(amountText(f.ultimaCompra, 2));
    e->stValTotEstoque->setText(amountText(f.valorTotal, 2));
}

// Sets what is enabled after a change of state, a repaint or the first opening. It corrects what
// the base has set, so it must run after the base.
void TfrmCadProdutos::estadoMudou()
{
    const bool editando = QuProdutos->isEditing();
    for (QWidget* w : {tsDescricao, tsImagens})
        w->setEnabled(editando);
    tsCompras->setEnabled(true);
    compras_->gbCompras->setEnabled(editando);
    compras_->pfGrade->setEnabled(editando);
    // The code is locked while an existing record is being edited. An insert leaves it open, and
    // DBEDCodPedExit acts in that state alone.
    estoque_->DBEDCodPed->setEnabled(QuProdutos->state() != db::DataSet::State::Edit);
    // These follow the accounting setting and not the state of the record; their click and exit
    // handlers test the state themselves.
    for (QWidget* w :
         {static_cast<QWidget*>(estoque_->dbedtContaContabil),
          static_cast<QWidget*>(estoque_->dbedtCentroCusto),
          static_cast<QWidget*>(estoque_->btnContaContabil), static_cast<QWidget*>(estoque_->btnCentroCusto),
          static_cast<QWidget*>(estoque_->sttContaContabil), static_cast<QWidget*>(estoque_->sttCentroCusto),
          static_cast<QWidget*>(estoque_->lbdbedtContaContabil),
          static_cast<QWidget*>(estoque_->lbdbedtCentroCusto)})
        w->setEnabled(contabil_);
    atualizarBotoesProjeto();
}

// Import and export/delete exclude each other: with a project stored, it has to be deleted before
// another can be imported. It must be called again whenever projetoGuardado_ or the state changes.
void TfrmCadProdutos::atualizarBotoesProjeto()
{
    const bool editando = QuProdutos->isEditing();
    imagens_->btnImportar->setEnabled(editando && !projetoGuardado_);
    imagens_->btnExportar->setEnabled(editando && projetoGuardado_);
    imagens_->btnExcluirProjeto->setEnabled(editando && projetoGuardado_);
    imagens_->btnVisualizar->setEnabled(projetoGuardado_);
}

// Clears by hand what the form shows outside the binders, then lets ProductRules::novoProduto fill
// the new record.
void TfrmCadProdutos::novoRegistro()
{
    PaCoPadrao->setCurrentWidget(TaShPadrao);
    quProdutoGrade->close();
    quProdutoGrade->clearParams();
    // Opens the grade under key 0, the form's value for no product, so items can be added before
    // the product has been saved.
    quProdutoGrade->setParam(QStringLiteral("Data1"), 0);
    quProdutoGrade->open();
    QuPrdDescricao->close();
    {
        const QSignalBlocker b(descricao_->MeObs);
        descricao_->MeObs->clear();
    }
    projetoPath.clear();
    imagens_->sttImport->clear();
    pedidos_->edtSitIcms->clear();
    pedidos_->edtSitIPI->clear();
    for (QLabel* l :
         {pedidos_->IcmsDescCompra, pedidos_->IpiDescCompra, pedidos_->StICMSTrib, pedidos_->StRTI_CODIGO,
          pedidos_->stPisEnt, pedidos_->stCofinsEnt, pedidos_->stPisSai, pedidos_->stCofinsSai,
          estoque_->StGr_Registro, estoque_->stDespesa, estoque_->stReceita})
        l->clear();
    estoque_->MaDespesa->clear();
    estoque_->MaReceita->clear();
    estoque_->MaGr_Registro->clear();
    contaContabil_.clear();
    centroCusto_.clear();
    for (QLineEdit* e : {estoque_->dbedtContaContabil, estoque_->dbedtCentroCusto})
        e->clear();
    for (QLabel* l : {estoque_->sttContaContabil, estoque_->sttCentroCusto, pedidos_->lblPR_ENT_CEST,
                      pedidos_->lblPR_SAI_CEST})
        l->clear();
    ProductRules::novoProduto(*QuProdutos);
    // These widgets are set directly because atualizarRotulos returns at once while a record is
    // being edited.
    estoque_->CoEan->setCurrentIndex(0);
    estoque_->rbRevenda->setChecked(true);
    estoque_->rbAtivo->setChecked(true);
    pedidos_->rbQuantidade->setChecked(true);
    estoque_->DBEDCodPed->setEnabled(true);
    // Queued, so the focus is set after the current handling of the new record has finished and is
    // not taken away by its later steps.
    QMetaObject::invokeMethod(estoque_->DBEDCodPed, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

// Checks the typed code of a new product. codigoPadronizado gives no value for text it cannot use
// as a code; otherwise its result, not the typed text, is what is checked, stored and used for the
// digit.
void TfrmCadProdutos::DBEDCodPedExit()
{
    if (QuProdutos->state() != db::DataSet::State::Insert || ui::IgnorarValidacao(estoque_->DBEDCodPed))
        return;
    const auto codigo = ProductRules::codigoPadronizado(estoque_->DBEDCodPed->text());
    if (!codigo) {
        MessageService::warning(kKvMarlo, QString::fromUtf8("Código inválido."));
        estoque_->DBEDCodPed->setFocus();
        return;
    }
    db::runFromUi([&] {
        // A code already taken is replaced by the next one from proximoCodigo, and the focus goes
        // back to the edit. The digit is not set on this path; it follows when the proposed code
        // passes through here.
        if (ProductRules::codigoExiste(*codigo)) {
            MessageService::warning(nomeModulo(), QString::fromUtf8("Código já cadastrado."));
            QuProdutos->setValue(QStringLiteral("PR_CODIGO"), QString::number(ProductRules::proximoCodigo()));
            estoque_->DBEDCodPed->setFocus();
            return;
        }
        QuProdutos->setValue(QStringLiteral("PR_CODIGO"), *codigo);
        QuProdutos->setValue(QStringLiteral("PR_DIGITO"), CalcularDigito(*codigo));
    });
}

// Warns about a repeated search key, but just for the column that TCampo currently names; the
// other key edits return at once.
void TfrmCadProdutos::dbPR_ChaveExit(QLineEdit* edit, const QString& coluna)
{
    if (!QuProdutos->isEditing() || TCampo().Campo.compare(coluna, Qt::CaseInsensitive) != 0)
        return;
    // When editing, the product's own key is passed along so that it is not reported as a
    // duplicate of itself. A new product has no key to leave out.
    const QVariant proprio = QuProdutos->state() == db::DataSet::State::Edit
                                 ? QuProdutos->value(QStringLiteral("PR_REGISTRO"))
                                 : QVariant();
    bool existe = false;
    db::runFromUi([&] { existe = ProductRules::chaveAlternativaExiste(coluna, edit->text(), proprio); });
    // A duplicate is allowed if the user confirms it; No is the default and returns to the edit.
    // If the query fails, existe stays false and nothing is asked.
    if (existe && MessageService::question(
                      nomeModulo(),
                      QString::fromUtf8("Chave de pesquisa do produto já cadastrada ?\r Deseja continuar ? "),
                      {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
        edit->setFocus();
}

// Gives the choice to ProductRules::aplicarSituacao, then opens the inactivation date for an
// inactive product and closes it for an active one.
void TfrmCadProdutos::dbrbSitClick()
{
    if (!QuProdutos->isEditing())
        return;
    const bool inativo = estoque_->rbInativo->isChecked();
    db::runFromUi([&] {
        ProductRules::aplicarSituacao(*QuProdutos, inativo ? QStringLiteral("I") : QStringLiteral("A"));
    });
    estoque_->edDatIna->setEnabled(inativo);
}

// Decides whether the CEST applies to an ICMS code, for both purchase and sale. It applies when
// the code is found and marked as tax substitution; an empty or unknown code counts as not
// applying. proximo is used only when moverFoco is true, which is why editarClick can pass null.
void TfrmCadProdutos::cestSegue(QLineEdit* icms, QLineEdit* cest, QLabel* rotulo, const QString& campoCest,
                                QWidget* proximo, bool moverFoco)
{
    const auto s = TaxSituationLookups::icms(icms->text());
    const bool st = s && s->substituicao;
    cest->setEnabled(st);
    rotulo->setEnabled(st);
    (cest == pedidos_->edtPR_ENT_CEST ? pedidos_->btnPR_ENT_CEST : pedidos_->btnPR_SAI_CEST)->setEnabled(st);
    // Empties the CEST when the new ICMS code does not use one, so that a disabled edit does not
    // leave an old code in the record.
    if (!st && QuProdutos->isEditing())
        QuProdutos->setValue(campoCest, QString());
    if (moverFoco)
        (st ? static_cast<QWidget*>(cest) : proximo)->setFocus();
}

// Looks up the purchase ICMS code, stores the key of the situation, since the column does not hold
// the code, and moves on to the CEST or the rate.
void TfrmCadProdutos::edtSitIcmsEnter()
{
    QLineEdit* e = pedidos_->edtSitIcms;
    db::runFromUi([&] {
        if (!e->text().trimmed().isEmpty()) {
            e->setText(TaxSituationLookups::codigoNumerico(e->text(), 3));
            const auto s = TaxSituationLookups::icms(e->text());
            pedidos_->IcmsDescCompra->setText(s ? s->descricao : QString());
            if (!s) {
                MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
                e->setFocus();
                // Leaves before cestSegue, so a mistyped code neither empties the CEST nor moves
                // the focus on.
                return;
            }
            if (QuProdutos->isEditing())
                QuProdutos->setValue(QStringLiteral("ICM_REGISTRO"), s->registro);
        } else {
            pedidos_->IcmsDescCompra->clear();
        }
        cestSegue(e, pedidos_->edtPR_ENT_CEST, pedidos_->lblPR_ENT_CEST, QStringLiteral("PR_ENT_CEST"),
                  pedidos_->DBEdPR_ALIQICMSCOMP, true);
    });
}

// The sale counterpart of edtSitIcmsEnter, except that RTC_CODIGO stores the completed code itself
// and not a key. An empty code still reaches cestSegue, which then closes the CEST edit.
void TfrmCadProdutos::DBEdRTC_CODIGOEnter()
{
    QLineEdit* e = pedidos_->DBEdRTC_CODIGO;
    db::runFromUi([&] {
        if (!e->text().trimmed().isEmpty()) {
            const QString codigo = TaxSituationLookups::codigoCompletado(e->text(), 3);
            if (QuProdutos->isEditing())
                QuProdutos->setValue(QStringLiteral("RTC_CODIGO"), codigo);
            e->setText(codigo);
            const auto s = TaxSituationLookups::icms(codigo);
            pedidos_->StICMSTrib->setText(s ? s->descricao : QString());
            if (!s) {
                MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
                e->setFocus();
                return;
            }
        } else {
            pedidos_->StICMSTrib->clear();
        }
        cestSegue(e, pedidos_->edtPR_SAI_CEST, pedidos_->lblPR_SAI_CEST, QStringLiteral("PR_SAI_CEST"),
                  pedidos_->DBEdPR_ALQICMS, true);
    });
}

void TfrmCadProdutos::dbeClassificacaoExit()
{
    QLineEdit* e = pedidos_->dbeClassificacao;
    if (!QuProdutos->isEditing() || ui::IgnorarValidacao(e) || e->text().trimmed().isEmpty())
        return;
    // Starts as true, so a query that fails does not lead to the "not found" message; only a query
    // that ran and returned no row does.
    bool achou = true;
    db::runFromUi([&] {
        QSqlQuery q = executarComValores(
            QStringLiteral("select CF_REGISTRO from CLASSIFICACAO_FISCAL where cf_codigo = :C"),
            {{QStringLiteral("C"), e->text().trimmed()}});
        achou = db::nextRow(q);
    });
    if (!achou) {
        MessageService::warning(
            kKvMarlo,
            QString::fromUtf8(
                "Código de classificação fiscal não encontrada.\rVerificar o cadastro de classificação!"));
        e->setFocus();
    }
}

// Puts checks before the base's edit step and repairs after it: the page the user was on, the
// locked code, the item grade and the CEST edits.
void TfrmCadProdutos::editarClick()
{
    if (!QuProdutos->isOpen() || QuProdutos->isEmpty()) {
        MessageService::error(kKvMarlo, QString::fromUtf8("Não há registros para editar."));
        return;
    }
    const QWidget* aba = PaCoPadrao->currentWidget();
    TBtnEditarClick();
    // The base may not have entered the edit state; the steps below assume that it did.
    if (!QuProdutos->isEditing())
        return;
    PaCoPadrao->setCurrentWidget(const_cast<QWidget*>(aba));
    estoque_->DBEDCodPed->setEnabled(false);
    // cancelarClick closes the grade, so it has to be reopened when the same product is edited
    // again.
    if (!quProdutoGrade->isOpen()) {
        quProdutoGrade->clearParams();
        quProdutoGrade->setParam(QStringLiteral("Data1"), QuProdutos->value(QStringLiteral("PR_REGISTRO")));
        quProdutoGrade->open();
    }
    // Brings the CEST edits into line with the loaded codes without moving the focus. It must
    // follow the edit step, because cestSegue changes the record only while it is being edited.
    cestSegue(pedidos_->edtSitIcms, pedidos_->edtPR_ENT_CEST, pedidos_->lblPR_ENT_CEST,
              QStringLiteral("PR_ENT_CEST"), nullptr, false);
    cestSegue(pedidos_->DBEdRTC_CODIGO, pedidos_->edtPR_SAI_CEST, pedidos_->lblPR_SAI_CEST,
              QStringLiteral("PR_SAI_CEST"), nullptr, false);
    QWidget* primeiro = aba == tsPedidos     ? static_cast<QWidget*>(pedidos_->dbPR_LOCALIZACAO)
                        : aba == tsCompras   ? static_cast<QWidget*>(compras_->edtUndCOmpra)
                        : aba == tsDescricao ? static_cast<QWidget*>(descricao_->dbchImpDescTec)
                                             : static_cast<QWidget*>(estoque_->DBEdPR_DESCRICAO);
    primeiro->setFocus();
}

void TfrmCadProdutos::excluirClick()
{
    if (!QuProdutos->isOpen() || QuProdutos->isEmpty() || QuProdutos->isEditing())
        return;
    // Starts as true, so the record counts as in use until the check has said otherwise; a failed
    // check also ends the method.
    bool referenciado = true;
    if (!db::runFromUi([&] {
            referenciado =
                ProductRules::referenciado(QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt());
        }))
        return;
    if (referenciado) {
        MessageService::error(
            nomeModulo(),
            QString::fromUtf8(
                "Não foi possível Excluir este registro no momento por motivo de Integridade Relacional."));
        return;
    }
    // The log's code is taken while the record is still there, before the base asks its question
    // and deletes.
    marcarLog();
    TBtnExcluirClick();
}

// Undoes what is held outside QuProdutos: items of the grade, pictures, expense, revenue and
// accounting codes.
void TfrmCadProdutos::cancelarClick()
{
    db::runFromUi([this] {
        if (quProdutoGrade->isOpen()) {
            // An item still being edited is cancelled before the pending changes of the whole
            // grade are dropped; after that the grade is closed, and editarClick opens it again.
            if (quProdutoGrade->isEditing())
                quProdutoGrade->cancel();
            quProdutoGrade->cancelUpdates();
            quProdutoGrade->close();
        }
        for (auto& i : imagensMostradas)
            i.clear();
        for (int i = 0; i < 3; ++i)
            mostrarImagem(i);
        mostrarDespesaReceita();
    });
    const bool temRegistro = QuProdutos->isOpen() && !QuProdutos->isEmpty();
    // Typing changes the members and not the record, so the old codes are taken from the record
    // again.
    contaContabil_ = temRegistro ? texto(QuProdutos, "CTACONTABIL") : QString();
    centroCusto_ = temRegistro ? texto(QuProdutos, "CENTROCUSTO") : QString();
    mostrarConta();
    mostrarCentroCusto();
}

// Shows why a save was refused and leads to the field. The page is changed before the focus is
// set, because an edit on a hidden page cannot receive it. If the column has no bound edit, just
// the page changes.
void TfrmCadProdutos::mostrarFalha(const ProductRules::Falha& falha)
{
    if (falha.aviso)
        MessageService::warning(nomeModulo(), falha.mensagem);
    else
        MessageService::error(nomeModulo(), falha.mensagem);
    QWidget* campo = campoDe(falha.campo);
    QWidget* aba = falha.aba == ProductRules::Aba::Compras ? tsCompras : tsPedidos;
    PaCoPadrao->setCurrentWidget(aba);
    if (campo)
        campo->setFocus();
}

// Returns false both when a rule is broken and when the check could not be run. The ICMS text is
// passed separately, because edtSitIcms is not bound to a column.
bool TfrmCadProdutos::validar()
{
    std::optional<ProductRules::Falha> falha;
    if (!db::runFromUi(
            [&] { falha = ProductRules::verificarGravacao(*QuProdutos, pedidos_->edtSitIcms->text()); }))
        return false;
    if (falha) {
        mostrarFalha(*falha);
        return false;
    }
    // This is where the held accounting codes enter the record. With accounting not in use they
    // are left out, so the columns keep their stored values.
    if (contabil_) {
        QuProdutos->setValue(QStringLiteral("CTACONTABIL"), contaContabil_);
        QuProdutos->setValue(QStringLiteral("CENTROCUSTO"), centroCusto_);
    }
    return true;
}

// An empty memo must give no lines at all; splitting an empty string would give one empty line and
// so one empty description row.
QStringList TfrmCadProdutos::linhasDescricao() const
{
    const QString t = descricao_->MeObs->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// Takes copies of the pictures and the project path first, because carregarImagens overwrites both
// members whenever a product is located, and aposGravar needs what the user chose.
void TfrmCadProdutos::antesDoPost(db::Transaction& transaction)
{
    imagensGravar_ = imagensMostradas;
    projetoGravar_ = projetoPath;
    situacoes_ = {pedidos_->edtSitIcms->text().trimmed(), pedidos_->edtSitIPI->text().trimmed()};
    try {
        ProductRecord::prepararGravacao(*QuProdutos, *QuPrdDescricao, *quProdutoGrade, linhasDescricao(),
                                        situacoes_, transaction);
    } catch (const ProductRecord::SituacaoInvalida& e) {
        MessageService::warning(nomeModulo(), e.texto);
        // The message text decides the edit: one that mentions ICMS leads to the ICMS code,
        // another to the IPI code.
        PaCoPadrao->setCurrentWidget(tsPedidos);
        (e.texto.contains(QStringLiteral("ICMS")) ? pedidos_->edtSitIcms : pedidos_->edtSitIPI)->setFocus();
        // Stops the post. The user has already seen the reason, so the exception carries no
        // message of its own.
        throw db::Abort();
    }
    // After the preparation, so the log gets the code as it stands at that point.
    marcarLog();
}

// Completes the description and the grade that antesDoPost prepared, then gives the key of the
// saved product.
QVariant TfrmCadProdutos::chaveAposGravar(bool)
{
    ProductRecord::concluirGravacao(*QuPrdDescricao, *quProdutoGrade);
    return QuProdutos->value(QStringLiteral("PR_REGISTRO"));
}

// Writes the pictures and project from the copies made in antesDoPost. It comes after the save
// because they are stored under the product's key; without a key there is nothing to attach them
// to.
void TfrmCadProdutos::aposGravar(bool)
{
    const int registro = QuProdutos->isOpen() && !QuProdutos->isEmpty()
                             ? QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt()
                             : 0;
    if (registro <= 0)
        return;
    localizado_ = registro;
    db::runFromUi([&] {
        // gravar returns its problems as messages, and each is shown as a warning instead of
        // stopping the rest.
        const QStringList msgs =
            ProductPictures::gravar(configuracaoEmpresa().CECODEMP, registro, imagensGravar_, projetoGravar_);
        for (const QString& m : msgs)
            MessageService::warning(nomeModulo(), m);
        // Reads the row back, so the boxes, the project flag and the buttons show what is really
        // stored.
        carregarImagens(registro);
    });
}

QVariant TfrmCadProdutos::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaProduto(QString(), codigo, QStringLiteral("P"), ProductRules::empresaCadastro(), QString(),
                        registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

// Loads the pictures and remembers the key in localizado_, which the project buttons use
// afterwards. A project path chosen but not saved is dropped.
void TfrmCadProdutos::carregarImagens(int registro)
{
    localizado_ = registro;
    const auto linha = ProductPictures::carregar(configuracaoEmpresa().CECODEMP, registro);
    imagensMostradas = linha.imagens;
    for (int i = 0; i < 3; ++i)
        mostrarImagem(i);
    projetoGuardado_ = !linha.projeto.isEmpty();
    projetoPath.clear();
    // The stored path may use backslashes, which QFileInfo does not treat as separators on every
    // platform. After the change, "C:\docs\a.pdf" is shown as "a.pdf". The replacement works on a
    // copy, because the row is const.
    imagens_->sttImport->setText(
        QFileInfo(QString(linha.pathOrigem).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    atualizarBotoesProjeto();
}

// caixa is 0, 1 or 2. A slot with no bytes, or with bytes Qt cannot decode, gives an empty box.
// Others are fitted into 160 by 160 without distortion: 800 by 400 becomes 160 by 80, and smaller
// pictures are enlarged.
void TfrmCadProdutos::mostrarImagem(int caixa)
{
    QLabel* rotulos[] = {imagens_->imgLogo1, imagens_->imgLogo2, imagens_->imgLogo3};
    QPixmap p;
    if (!imagensMostradas[caixa].isEmpty())
        p.loadFromData(imagensMostradas[caixa]);
    rotulos[caixa]->setPixmap(p.isNull() ? QPixmap() : p.scaled(160, 160, Qt::KeepAspectRatio));
}

void TfrmCadProdutos::pfGradeIncluirClick()
{
    if (!QuProdutos->isEditing())
        return;
    db::runFromUi([this] {
        if (!quProdutoGrade->isOpen()) {
            quProdutoGrade->clearParams();
            quProdutoGrade->setParam(QStringLiteral("Data1"),
                                     QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt());
            quProdutoGrade->open();
        }
        // The number is worked out before the append, so the new blank row does not take part in
        // it.
        const int numero = ProductRecord::proximoItemGrade(*quProdutoGrade);
        quProdutoGrade->append();
        quProdutoGrade->setValue(QStringLiteral("PR_REGISTRO"),
                                 QuProdutos->value(QStringLiteral("PR_REGISTRO")));
        quProdutoGrade->setValue(QStringLiteral("GR_NUMERO"), numero);
    });
    // If the append failed, there is no new row for the dialog to fill.
    if (quProdutoGrade->state() != db::DataSet::State::Insert)
        return;
    // The dialog works on the same data set and receives it already positioned on the new row.
    TfmGradeItens dialogo(quProdutoGrade, this);
    ModalRunner::exec(dialogo);
}

void TfrmCadProdutos::pfGradeEditarClick()
{
    if (!QuProdutos->isEditing() || !quProdutoGrade->isOpen() || quProdutoGrade->isEmpty())
        return;
    // Without a successful edit() the dialog would open on a row that cannot be changed.
    if (!db::runFromUi([this] { quProdutoGrade->edit(); }))
        return;
    TfmGradeItens dialogo(quProdutoGrade, this);
    ModalRunner::exec(dialogo);
}

void TfrmCadProdutos::pfGradeExcluirClick()
{
    if (!QuProdutos->isEditing() || !quProdutoGrade->isOpen() || quProdutoGrade->isEmpty())
        return;
    if (MessageService::question(nomeModulo(), QStringLiteral("Deseja realmente excluir este registro?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::No) != MessageButton::Yes)
        return;
    // The flag is raised only after the deletion worked; LocalizarRegistro lowers it for the next
    // product.
    if (db::runFromUi([this] { quProdutoGrade->deleteRecord(); }))
        gradeExcluida_ = true;
}

// Works out the limits of the memo from the print box and the company's invoice size, and shows
// them. It does not cut text already in the memo; the key, paste and length handlers use the new
// limits.
void TfrmCadProdutos::aplicarLimites()
{
    const bool imprime = descricao_->dbchImpDescTec->isChecked();
    limites_ = TechnicalDescription::limites(imprime, colunasNota_, linhasNota_);
    descricao_->sbPainel1->setText(QStringLiteral("Máximo de linhas: %1").arg(limites_.linhas));
    descricao_->sbPainel2->setText(QStringLiteral("Máximo de colunas: %1").arg(limites_.colunas));
}

void TfrmCadProdutos::MeObsKeyUp()
{
    const QTextCursor c = descricao_->MeObs->textCursor();
    descricao_->sbPainel0->setText(
        QStringLiteral("Linha: %1 X Coluna: %2").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1));
}

// Divides the whole memo after a paste, not just the pasted part, because the paste may have
// lengthened a line that was there before. Lines past the limit are dropped: with a limit of 3,
// five lines keep the first three.
void TfrmCadProdutos::colarDividido()
{
    QPlainTextEdit* m = descricao_->MeObs;
    const QStringList linhas = TechnicalDescription::dividirColado(linhasDescricao(), limites_.colunas);
    const QSignalBlocker b(m);
    m->setPlainText(linhas.mid(0, limites_.linhas).join(QLatin1Char('\n')));
    m->moveCursor(QTextCursor::End);
}

// Keeps the "Compras" page enabled and applies the description limits to keys typed in the memo.
// Returning true swallows a key, returning false gives it to the memo without the base's handling,
// and the rest goes to the base.
bool TfrmCadProdutos::eventFilter(QObject* watched, QEvent* event)
{
    // Enabling the page sends this event again, but the page is enabled by then, so it does not
    // loop.
    if (watched == tsCompras && event->type() == QEvent::EnabledChange && !tsCompras->isEnabled())
        tsCompras->setEnabled(true);
    if (watched == descricao_->MeObs && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        QPlainTextEdit* m = descricao_->MeObs;
        if (k->matches(QKeySequence::Paste)) {
            // The paste is done here because the text can be divided only once it is in the memo;
            // returning true keeps the memo from pasting a second time.
            m->paste();
            colarDividido();
            return true;
        }
        const QTextCursor c = m->textCursor();
        // Marks keys that do not type a character, such as arrows with no text and Ctrl
        // combinations, so that tecla can tell them from typed text.
        const bool controle = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return ||
                              k->key() == Qt::Key_Enter || k->key() == Qt::Key_Delete ||
                              (k->modifiers() & Qt::ControlModifier) || k->text().isEmpty();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (c.blockNumber() + 1 >= limites_.linhas)
                return true;
            return false;  // Enter makes a new line in the memo, not the next field
        }
        const auto t = TechnicalDescription::tecla(limites_, c.blockNumber(), c.positionInBlock(), controle);
        if (!t.aceita)
            return true;
        // Adds the line break at the end of the text before the key reaches the memo. A memo
        // cursor standing at the very end moves along with it, so the typed character then starts
        // the new line.
        if (t.acrescentarLinha) {
            QTextCursor fim(m->document());
            fim.movePosition(QTextCursor::End);
            fim.insertText(QStringLiteral("\n"));
        }
        if (k->key() == Qt::Key_Delete) {
            // The memo deletes after this filter has returned. The check for a line made too long
            // by joining two is therefore queued, and runs on the text as it is after the
            // deletion.
            const bool r = TKvRegistryForm::eventFilter(watched, event);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QPlainTextEdit* memo = descricao_->MeObs;
                    const int linha = memo->textCursor().blockNumber();
                    const QStringList antes = linhasDescricao();
                    const QStringList depois =
                        TechnicalDescription::dividirAposDelete(antes, linha, limites_.colunas);
                    // The text is replaced only when the division changed it, since setPlainText
                    // moves the cursor to the start.
                    if (depois != antes) {
                        const QSignalBlocker b(memo);
                        memo->setPlainText(depois.join(QLatin1Char('\n')));
                    }
                },
                Qt::QueuedConnection);
            return r;
        }
        return false;
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

// Stores the key of the typed group. A group that is not found gives a blank label and a null key,
// without a message; a failed query leaves the column as it was.
void TfrmCadProdutos::grupoExit()
{
    QLineEdit* g = estoque_->MaGr_Registro;
    if (!QuProdutos->isEditing() || ui::IgnorarValidacao(g))
        return;
    std::optional<ProductRules::Achado> achado;
    if (!db::runFromUi([&] { achado = ProductRules::grupo(g->text()); }))
        return;
    estoque_->StGr_Registro->setText(achado ? achado->descricao : QString());
    QuProdutos->setValue(QStringLiteral("GR_REGISTRO"), achado ? QVariant(achado->registro) : QVariant());
}

// Checks and describes the purchase IPI code but writes no column; antesDoPost reads the edit's
// text when the record is saved.
void TfrmCadProdutos::edtSitIPIExit()
{
    QLineEdit* e = pedidos_->edtSitIPI;
    if (e->text().trimmed().isEmpty()) {
        pedidos_->IpiDescCompra->clear();
        return;
    }
    e->setText(TaxSituationLookups::codigoNumerico(e->text(), 3));
    std::optional<QString> d;
    if (!db::runFromUi([&] { d = TaxSituationLookups::ipi(e->text()); }))
        return;
    pedidos_->IpiDescCompra->setText(d.value_or(QString()));
    if (!d) {
        MessageService::error(kSupervisor, QString::fromUtf8("Código não encontrado!"));
        e->setFocus();
    }
}

// Gives one search to a button and to F2 on its edit. The button runs it while a record is being
// edited. The connection takes its copy of the action first, because the last line moves the
// original away.
void TfrmCadProdutos::pesquisa(QToolButton* botao, QLineEdit* edit, std::function<void()> acao)
{
    connect(botao, &QToolButton::clicked, this, [this, acao] {
        if (QuProdutos->isEditing())
            acao();
    });
    registrarPesquisaF2(edit, std::move(acao));
}

// Connects the searches. A chosen code is generally put through the same handler as a typed one,
// so its description and key are found in a single place.
void TfrmCadProdutos::ligarPesquisas()
{
    auto* e = estoque_.get();
    auto* p = pedidos_.get();
    pesquisa(e->btnGrupo, e->MaGr_Registro, [this] { pesquisarGrupo(); });
    pesquisa(e->btnDespesa, e->MaDespesa, [this] { pesquisarFinanceiro('D'); });
    pesquisa(e->btnReceita, e->MaReceita, [this] { pesquisarFinanceiro('R'); });
    pesquisa(e->btnContaContabil, e->dbedtContaContabil, [this] { btnContaContabilClick(); });
    pesquisa(e->btnCentroCusto, e->dbedtCentroCusto, [this] { btnCentroCustoClick(); });

    // The purchase situations: the chosen code, then looked up as typed.
    pesquisa(p->btnSitIcms, p->edtSitIcms, [this] {
        QString codigo;
        // An empty code means that nothing was chosen, and the edit keeps its text.
        if (!db::runFromUi([&] { codigo = PesquisaIcmsTribCompra(); }) || codigo.isEmpty())
            return;
        pedidos_->edtSitIcms->setText(codigo);
        edtSitIcmsEnter();
    });
    pesquisa(p->btnSitIPI, p->edtSitIPI, [this] {
        QString codigo;
        if (!db::runFromUi([&] { codigo = PesquisaIpiTribCompra(); }) || codigo.isEmpty())
            return;
        pedidos_->edtSitIPI->setText(codigo);
        edtSitIPIExit();
        // edtSitIPIExit does not move the focus when the code is found, unlike edtSitIcmsEnter
        // above, so it is set here.
        pedidos_->edtSitIPI->setFocus();
    });

    // CEST and IPI framework codes: the chosen code into the column.
    const std::tuple<QToolButton*, QLineEdit*, QLabel*, const char*> cests[] = {
        {p->btnPR_ENT_CEST, p->edtPR_ENT_CEST, p->lblPR_ENT_CEST, "PR_ENT_CEST"},
        {p->btnPR_SAI_CEST, p->edtPR_SAI_CEST, p->lblPR_SAI_CEST, "PR_SAI_CEST"}};
    for (const auto& [botao, edit, rotulo, campo] : cests)
        pesquisa(botao, edit, [this, edit = edit, rotulo = rotulo, campo = campo] {
            // cestSegue disables the edit when the ICMS code uses no CEST; the search must not
            // fill it in then.
            if (!edit->isEnabled())
                return;
            QString codigo;
            if (!db::runFromUi([&] { codigo = PesquisaCest(); }) || codigo.isEmpty())
                return;
            QuProdutos->setValue(QString::fromLatin1(campo), codigo);
            db::runFromUi([&] { rotulo->setText(TaxSituationLookups::cest(codigo).value_or(QString())); });
            edit->setFocus();
        });
    const std::tuple<QToolButton*, QLineEdit*, const char*> enquadramentos[] = {
        {p->btnPR_ENT_ENQUADRAMENTOIPI, p->DBEdPR_ENT_ENQUADRAMENTOIPI, "PR_ENT_ENQUADRAMENTOIPI"},
        {p->btnPR_SAI_ENQUADRAMENTOIPI, p->DBEdPR_SAI_ENQUADRAMENTOIPI, "PR_SAI_ENQUADRAMENTOIPI"}};
    for (const auto& [botao, edit, campo] : enquadramentos)
        pesquisa(botao, edit, [this, edit = edit, campo = campo] {
            QString codigo;
            if (!db::runFromUi([&] { codigo = PesquisaEnquadramentoIpi(); }) || codigo.isEmpty())
                return;
            QuProdutos->setValue(QString::fromLatin1(campo), codigo);
            edit->setFocus();
        });

    // The accounting codes: every key typed makes the edit's text the held
    // code; leaving the edit shows it.
    connect(e->dbedtContaContabil, &QLineEdit::textEdited, this,
            [this](const QString& t) { contaContabil_ = t; });
    // textEdited is not emitted for setText or clear, so mostrarCentroCusto can empty the edit
    // without losing the held code.
    connect(e->dbedtCentroCusto, &QLineEdit::textEdited, this,
            [this](const QString& t) { centroCusto_ = t; });
    connect(e->dbedtContaContabil, &QLineEdit::editingFinished, this,
            &TfrmCadProdutos::dbedtContaContabilExit);
    connect(e->dbedtCentroCusto, &QLineEdit::editingFinished, this, &TfrmCadProdutos::dbedtCentroCustoExit);
    // The two searches are held as functions, and the click handlers test them for being empty
    // before the call.
    pesquisaPlano = [] { return ui::PesquisarPlanoContas(QStringLiteral("Pl_Cta")); };
    pesquisaCentroCusto = [] { return ui::PesquisarCentroCustoContabil(QStringLiteral("Cc_Cus")); };
}

// setText does not fire editingFinished, so grupoExit is called directly. It finds the key again
// from the code; the one returned by the search is not used.
void TfrmCadProdutos::pesquisarGrupo()
{
    QString codigo, registro;
    if (!db::runFromUi([&] {
            ui::PesquisaGrupoProduto(QStringLiteral("TfrmCadGrupoProdutos"), codigo,
                                     ProductRules::empresaCadastro(), registro);
        }) ||
        codigo.trimmed().isEmpty())
        return;
    estoque_->MaGr_Registro->setText(codigo.trimmed());
    grupoExit();
    estoque_->MaGr_Registro->setFocus();
}

// 'D' means expense; another letter is handled as revenue.
void TfrmCadProdutos::pesquisarFinanceiro(char tipo)
{
    QString codigo, registro;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (!db::runFromUi([&] {
            if (tipo == 'D')
                ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, empresa, registro);
            else
                ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, empresa, registro);
        }) ||
        codigo.trimmed().isEmpty())
        return;
    QLineEdit* edit = tipo == 'D' ? estoque_->MaDespesa : estoque_->MaReceita;
    edit->setText(codigo.trimmed());
    // The chosen code is shown and stored as a typed one would be.
    emit edit->editingFinished();
}

// Puts the chosen account into the held code and shows it; the record receives it in validar.
// Cancelling returns blank text and leaves the held code alone.
void TfrmCadProdutos::btnContaContabilClick()
{
    if (!contabil_ || !QuProdutos->isEditing() || !pesquisaPlano)
        return;
    const QString escolhida = pesquisaPlano().trimmed();
    if (escolhida.isEmpty())
        return;
    contaContabil_ = escolhida;
    mostrarConta();
}

void TfrmCadProdutos::btnCentroCustoClick()
{
    if (!contabil_ || !QuProdutos->isEditing() || !pesquisaCentroCusto)
        return;
    const QString escolhido = pesquisaCentroCusto().trimmed();
    if (escolhido.isEmpty())
        return;
    centroCusto_ = escolhido;
    mostrarCentroCusto();
}

// Shows the held account as text and description. The edit is cleared first, so it stays blank
// when accounting is not in use or no account is held.
void TfrmCadProdutos::mostrarConta()
{
    QLineEdit* edit = estoque_->dbedtContaContabil;
    edit->clear();
    estoque_->sttContaContabil->clear();
    if (!contabil_ || contaContabil_.trimmed().isEmpty())
        return;
    db::runFromUi([&] {
        const ServiceRules::Vinculo v = ServiceRules::contaServico(contaContabil_.trimmed(), grauConta_);
        // An account of another grade than the company requires is not shown: the edit stays blank
        // and gets the focus after the warning, while contaContabil_ is left unchanged.
        if (v.resultado == ServiceRules::Vinculo::Resultado::GrauErrado) {
            MessageService::warning(nomeModulo(), ServiceRules::avisoGrauConta(grauConta_));
            edit->setFocus();
            return;
        }
        edit->setText(v.texto);
        estoque_->sttContaContabil->setText(v.descricao);
    });
}

// Works like mostrarConta for the cost centre, except that no required grade is passed in.
void TfrmCadProdutos::mostrarCentroCusto()
{
    QLineEdit* edit = estoque_->dbedtCentroCusto;
    edit->clear();
    estoque_->sttCentroCusto->clear();
    if (!contabil_ || centroCusto_.trimmed().isEmpty())
        return;
    db::runFromUi([&] {
        const ServiceRules::Vinculo v = ServiceRules::centroCustoServico(centroCusto_.trimmed());
        if (v.resultado == ServiceRules::Vinculo::Resultado::GrauErrado) {
            MessageService::warning(nomeModulo(), ServiceRules::avisoGrauCentroCusto());
            edit->setFocus();
            return;
        }
        edit->setText(v.texto);
        estoque_->sttCentroCusto->setText(v.descricao);
    });
}

void TfrmCadProdutos::dbedtContaContabilExit()
{
    if (!contabil_ || !QuProdutos->isEditing() || ui::IgnorarValidacao(estoque_->dbedtContaContabil))
        return;
    // The edit may hold text that mostrarConta put there and not a typed code, so the held code is
    // passed along with the text to settle which account is meant.
    contaContabil_ = ProductRules::contaDoTexto(estoque_->dbedtContaContabil->text(), contaContabil_);
    mostrarConta();
}

// As for the account, and then goes on to the next page, because this is the last field of
// "Estoque" when accounting is in use.
void TfrmCadProdutos::dbedtCentroCustoExit()
{
    if (!contabil_ || !QuProdutos->isEditing() || ui::IgnorarValidacao(estoque_->dbedtCentroCusto))
        return;
    centroCusto_ = ProductRules::centroCustoDoTexto(estoque_->dbedtCentroCusto->text(), centroCusto_);
    mostrarCentroCusto();
    irParaLocalizacao();
}

// The page has to be shown before its edit can take the focus.
void TfrmCadProdutos::irParaLocalizacao()
{
    PaCoPadrao->setCurrentWidget(tsPedidos);
    pedidos_->dbPR_LOCALIZACAO->setFocus();
}

// Without a saved product the list is still opened, with key 0 and the registry company, so that
// the orders of the product shown before do not remain.
void TfrmCadProdutos::abrirPedidos()
{
    const bool temRegistro =
        QuProdutos->isOpen() && !QuProdutos->isEmpty() && QuProdutos->state() != db::DataSet::State::Insert;
    ProductPurchaseOrders::abrir(
        *quPedidos, temRegistro ? QuProdutos->value(QStringLiteral("PR_REGISTRO")).toInt() : 0,
        temRegistro ? texto(QuProdutos, "CECODEMP") : ProductRules::empresaCadastro());
}

// Copies the current product's code and the type "P" into the query for its log. The values do not
// follow the record by themselves, so it is called again when a product is located, saved or about
// to be deleted.
void TfrmCadProdutos::marcarLog()
{
    auto* q = qobject_cast<ui::TKvQuery*>(QuProdutos);
    if (!q || !q->isOpen() || q->isEmpty())
        return;
    q->Codigo = q->value(colunaCodigo_).toString().trimmed();
    q->Tipo = QStringLiteral("P");
}

// The focus tells which grid the shared menu is for; if the item grade does not have it, the
// orders grid is taken.
ui::TKvDBGrid* TfrmCadProdutos::gradeDoMenu() const
{
    return compras_->dbGridGrade->hasFocus() ? compras_->dbGridGrade : compras_->dbGridPedido;
}

}  // namespace kv::registries
