/*
 * Edits a company with its parameters, divisions, certificates and pictures in one tabbed form.
 * Binders carry the plain fields; radio groups, linked codes, the CNPJ and the pictures are copied
 * by hand, from the record in atualizarRotulos and back in the exit handlers or antesDoPost. A
 * save goes through validar, chaveLivre for a new key and antesDoPost, which sends the company's
 * lists in the same transaction. The flag gravando_ tells the cancel hooks whether a cancel
 * belongs to a failed save or to the user, and cnpjGravavel_ limits CNPJ typing to a new record.
 */
#include "registries/forms/TfrmCadEmpresa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/MetafilePicture.h"
#include "common/StoredPictures.h"
#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "db/EditMask.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/forms/FieldBinder.h"
#include "platform/gui/ModalRunner.h"
#include "registries/CertificateStore.h"
#include "registries/CompanyRegistry.h"
#include "registries/CompanyRules.h"
#include "registries/RegistriesGrids.h"
#include "registries/RegistryQueries.h"
#include "registries/StateRegistrationValidator.h"
#include "registries/forms/CodeComboBinder.h"
#include "registries/forms/CodeTableSearches.h"
#include "registries/forms/TFrmCadInscricaoEstadual.h"
#include "registries/forms/TfrmCertificado.h"
#include "registries/forms/TfrmDivisao.h"
#include "ui/SearchPresets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadEmpresa.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/forms/FormTeardown.h"
#include <exception>

namespace kv::registries {

namespace {

const char* const kFiltroImagens =
    "Todos (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Imagem JPEG (*.jpg *.jpeg);;Bitmaps (*.bmp);;"
    "Icones (*.ico);;Metafiles (*.emf *.wmf)";

// A mask in the suite's notation ("999\.999;0;_") as a QLineEdit input mask.
QString mascaraQt(const QString& mascara)
{
    return db::EditMask(mascara).inputMask();
}

// The edit masks of the company's postal code, phones and activity code; the
// values are stored without the literals.
const char* const kMascaraCep = "99999\\-999;0;_";
// A backslash marks the next character as a literal. Twelve digits such as 123456789012 are
// therefore shown as (1234)5678-9012, while the field holds the digits.
const char* const kMascaraTelefone = "!\\(9999\\)9999-9999;0;_";
const char* const kMascaraCnae = "99.99-9/99;0;_";

// A metafile chosen by its name that no reader can draw.
const QString kMetafileIlegivel =
    QString::fromUtf8("Não foi possível ler a imagem EMF/WMF. Use uma imagem JPEG ou bitmap.");

// By its name: a file named .emf or .wmf is taken as a metafile even when
// its header says otherwise, so that a damaged one is refused, not stored.
bool metafile(const QString& arquivo)
{
    // suffix() returns what follows the last dot, and lowering it makes LOGO.V2.EMF count as emf.
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    return ext == QLatin1String("emf") || ext == QLatin1String("wmf");
}

// Zero is the form's sign for "no linked row", so a null record number and one that cannot be read
// as a number end up the same.
int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

}  // namespace

// The order of the steps matters. The data sets must exist before the binders, the widget arrays
// and radio groups before the handlers that index them, and the hooks before setDataSet. Opening
// comes last, because it can already raise state and data signals whose handlers touch nearly all
// of these members.
TfrmCadEmpresa::TfrmCadEmpresa(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadEmpresa"), parent),
      ui_(std::make_unique<Ui::TfrmCadEmpresaPaginas>()),
      repositorio_([] { return criarRepositorioCertificados(); })
{
    // The generated pages need a parent to be created on. This hidden carrier serves for that, and
    // the layouts and tabs below then take the individual pages over as their own.
    auto* suporte = new QWidget(this);
    ui_->setupUi(suporte);
    suporte->hide();
    setWindowTitle(QStringLiteral("Empresa / Filial"));
    // The cast requires the base form's layout to be a QVBoxLayout; another layout type there
    // would make this call undefined.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, ui_->PnCodigo);
    auto* l1 = new QVBoxLayout(TaShPadrao);
    l1->addWidget(ui_->PgEmpresa);
    PaCoPadrao->setTabText(0, QStringLiteral("Empresa / Filial"));
    PaCoPadrao->addTab(ui_->PgParametros, QStringLiteral("Parametros"));
    PaCoPadrao->addTab(ui_->PgDivisoes, QString::fromUtf8("Divisões"));
    PaCoPadrao->addTab(ui_->PgNfe, QStringLiteral("NF-e"));
    // Hiding the button is the visible half of the rule; the policy set at the end of the
    // constructor closes the delete gate as well.
    TBtnExcluir->setVisible(false);
    resize(1100, 720);
    ui_->layPgDivisoes->setStretch(0, 1);
    ui_->layPgParametros->setStretch(0, 1);
    ui_->layPgParametros->setStretch(1, 1);
    ui_->layPgNfe->setStretch(0, 1);
    ui_->layPgNfe->setStretch(1, 1);
    for (QLineEdit* e :
         {ui_->DBEdFornecedorCod, ui_->DBEdClienteCod, ui_->DBEdProdutoCod, ui_->DBEdRecDespCod,
          ui_->DBEdDepartamentoCod, ui_->DBEdConfigurador, ui_->EdEndEntrega, ui_->EdEndCobranca,
          ui_->EdCentroCusto, ui_->DBEdCarimbo, ui_->DBEdSeqCarimbo, ui_->EdReceita1, ui_->EdReceita2,
          ui_->EdReceita3, ui_->EdReceita4, ui_->EdReceita5})
        e->setMinimumWidth(70);
    // The descriptions beside the link codes take the rest of their group.
    for (QLabel* l : {ui_->LbEndEntrega, ui_->LbEndCobranca, ui_->LbCentroCusto, ui_->LbCarimbo,
                      ui_->LbReceita1, ui_->LbReceita2, ui_->LbReceita3, ui_->LbReceita4, ui_->LbReceita5})
        l->setMinimumWidth(200);
    ui_->layLigacoes->setColumnStretch(3, 1);
    ui_->layRetencoes->setColumnStretch(3, 1);

    ui_->DBCoBoEstado->setEditable(true);
    ui_->DBCoBoEstado->addItems(siglasEstados());
    for (QLineEdit* e : {ui_->DBEdRazao, ui_->DBEdFantasia, ui_->DBEdEndereco, ui_->DBEdComplemento,
                         ui_->DBEdBairro, ui_->DBEdCidade, ui_->DBEdInscEst})
        ui::setUpperCase(e);
    // Locked by default. novoRegistro opens it for a new company, and antesDoPost or a cancel by
    // the user locks it again.
    ui_->DBEdCnpj->setReadOnly(true);
    ui_->RgRegimeEspecial->setVisible(false);
    ui_->CkIncentivador->setEnabled(false);
    ui_->ImLogo->setFixedSize(185, 130);
    ui_->ImLogo->setFrameShape(QFrame::Box);
    ui_->ImBanner->setFixedSize(292, 51);
    ui_->ImBanner->setFrameShape(QFrame::Box);
    ui_->DtAdesaoSN->setSpecialValueText(QStringLiteral(" "));
    // A date edit cannot be empty, so its minimum date stands for "no date" and is displayed as a
    // blank. ligarCampos turns that date into null when storing, and atualizarRadios turns null
    // back into it when showing.
    ui_->DtAdesaoSN->setMinimumDate(QDate(1899, 12, 30));

    QuEmpresa = CompanyRegistry::criarQuEmpresa(this);
    cdsDivisao = CompanyRegistry::criarQuDivisoes(this);
    cdsCertificado = CompanyRegistry::criarQuCertificados(this);
    ligarCampos();
    QuEmpresa->setEditMask(QStringLiteral("EM_CEP"), QString::fromLatin1(kMascaraCep));
    for (const char* telefone : {"EM_TELEFONE", "EM_TELEFONE2", "EM_FAX"})
        QuEmpresa->setEditMask(QString::fromLatin1(telefone), QString::fromLatin1(kMascaraTelefone));
    QuEmpresa->setEditMask(QStringLiteral("EM_CODIGOCNAE"), QString::fromLatin1(kMascaraCnae));

    // These four arrays are parallel, with one index per retention. The column lists here, in
    // mostrarLigacoes and in ReceitaExit follow the same order: index 1 is EM_DESCONTAR_IRRF,
    // CkRetencao2, EdReceita2 and RE_REGISTRO_IRRF. Reordering one list alone would store a
    // revenue code under another tax.
    retencoes_ = {ui_->CkRetencao1, ui_->CkRetencao2, ui_->CkRetencao3, ui_->CkRetencao4, ui_->CkRetencao5};
    receitas_ = {ui_->EdReceita1, ui_->EdReceita2, ui_->EdReceita3, ui_->EdReceita4, ui_->EdReceita5};
    descricoesReceita_ = {ui_->LbReceita1, ui_->LbReceita2, ui_->LbReceita3, ui_->LbReceita4,
                          ui_->LbReceita5};
    botoesReceita_ = {ui_->BtnReceita1, ui_->BtnReceita2, ui_->BtnReceita3, ui_->BtnReceita4,
                      ui_->BtnReceita5};
    const char* colunasRetencao[] = {"EM_DESCONTAR_INSS", "EM_DESCONTAR_IRRF", "EM_DESTACAR_ISS",
                                     "EM_DESCONTAR_CONTSOCIAL", "EM_DESCONTAR_COFINS"};
    for (int i = 0; i < 5; ++i) {
        new db::FieldBinder(QuEmpresa, QString::fromLatin1(colunasRetencao[i]), retencoes_[i]);
        connect(retencoes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            receitas_[i]->setEnabled(on);
            botoesReceita_[i]->setEnabled(on);
        });
        connect(receitas_[i], &QLineEdit::editingFinished, this, [this, i] { ReceitaExit(i, false); });
        // The sixth character completes a code, so it is looked up at once, without messages,
        // while the user is still in the edit. textEdited does not fire for setText, so codes
        // filled in by the program do not start this lookup.
        connect(receitas_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (t.size() == 6)
                ReceitaExit(i, true);
        });
        connect(botoesReceita_[i], &QToolButton::clicked, this, [this, i] { BtnReceitaClick(i); });
    }

    connect(ui_->DBEdCodigo, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::DBEdCodigoExit);
    // QLineEdit has no signal for gaining focus, so the switch to plain digits on entry is made in
    // eventFilter.
    ui_->DBEdCnpj->installEventFilter(this);
    connect(ui_->DBEdCnpj, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::DBEdCnpjExit);
    const std::pair<QLineEdit*, const char*> sufixos[] = {
        {ui_->DBEdFornecedorCod, "EM_FORNECEDORCOD"},     {ui_->DBEdClienteCod, "EM_CLIENTECOD"},
        {ui_->DBEdProdutoCod, "EM_PRODUTOCOD"},           {ui_->DBEdRecDespCod, "EM_RECDESPCOD"},
        {ui_->DBEdDepartamentoCod, "EM_DEPARTAMENTOCOD"}, {ui_->DBEdConfigurador, "EM_CODIGOCONFURADOR"}};
    // The lambda outlives the loop, so it takes its own copy of the pointer and a QString made
    // from the field name. All six link fields share SufixoExit and differ in these two values
    // alone.
    for (const auto& [edit, campo] : sufixos) {
        new db::FieldBinder(QuEmpresa, QString::fromLatin1(campo), edit);
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit = edit, campo = QString::fromLatin1(campo)] { SufixoExit(edit, campo); });
    }
    connect(ui_->BtnInscricoes, &QPushButton::clicked, this, &TfrmCadEmpresa::BtnInscricoesClick);
    connect(ui_->DBCoBoEstado, &QComboBox::currentTextChanged, this, &TfrmCadEmpresa::EstadoChange);
    connect(ui_->EdEndEntrega, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::EdEndEntregaExit);
    connect(ui_->EdEndCobranca, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::EdEndCobrancaExit);
    connect(ui_->EdCentroCusto, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::EdCentroCustoExit);
    connect(ui_->DBEdCarimbo, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::DBEdCarimboExit);
    connect(ui_->DBEdCodMunicipio, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::DBEdCodMunicipioExit);
    connect(ui_->DBEdCidade, &QLineEdit::editingFinished, this, &TfrmCadEmpresa::DBEdCidadeExit);
    connect(ui_->BtnPesqMunicipio, &QToolButton::clicked, this, &TfrmCadEmpresa::BtnPesqMunicipioClick);
    registrarPesquisaF2(ui_->DBEdCodMunicipio, [this] { BtnPesqMunicipioClick(); });
    connect(ui_->BtnCarregarLogo, &QPushButton::clicked, this, &TfrmCadEmpresa::BtnCarregarLogoClick);
    connect(ui_->BtnLimparLogo, &QPushButton::clicked, this, &TfrmCadEmpresa::BtnLimparLogoClick);
    connect(ui_->BtnCarregarBanner, &QPushButton::clicked, this, &TfrmCadEmpresa::BtnCarregarBannerClick);
    connect(ui_->BtnLimparBanner, &QPushButton::clicked, this, &TfrmCadEmpresa::BtnLimparBannerClick);
    connect(ui_->CkLocEquipto, &QCheckBox::toggled, ui_->GbContrato, &QWidget::setVisible);
    // Builds one click handler per field name. The name is captured as a pointer, which holds
    // because the callers pass string literals. A cancelled dialog returns an empty path and
    // leaves the field as it was.
    auto layoutDanfe = [this](const char* campo) {
        return [this, campo] {
            const QString f = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                           QStringLiteral("Layout DANFE (*.rtm)"));
            if (!f.isEmpty() && editando())
                QuEmpresa->setValue(QString::fromLatin1(campo), f);
        };
    };
    connect(ui_->BtnDanfeRetrato, &QPushButton::clicked, this, layoutDanfe("EM_CAMINHO_IMPDANFE_RETRATO"));
    connect(ui_->BtnDanfePaisagem, &QPushButton::clicked, this, layoutDanfe("EM_CAMINHO_IMPDANFE_PAISAGEM"));

    // The link searches: the chosen code goes into the edit and is looked up
    // as if typed, within the company (or its cost-centre company).
    connect(ui_->BtnPesqEndEntrega, &QToolButton::clicked, this, &TfrmCadEmpresa::BtnPesqEndEntregaClick);
    connect(ui_->BtnPesqEndCobranca, &QToolButton::clicked, this, &TfrmCadEmpresa::BtnPesqEndCobrancaClick);
    connect(ui_->BtnPesqCentroCusto, &QToolButton::clicked, this, &TfrmCadEmpresa::BtnPesqCentroCustoClick);
    // The record number, not the code, goes into the edit, because DBEdCarimboExit reads the text
    // as the stamp's record number.
    connect(ui_->BtnPesqCarimbo, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaCarimbo(QStringLiteral("TfrmCadCarimbos"), codigo, registro);
        if (!registro.isEmpty()) {
            ui_->DBEdCarimbo->setText(registro);
            DBEdCarimboExit();
        }
    });
    // F2 clicks the search button that belongs to the edit, so key and mouse share one path. The
    // last branch of the chain stands for DBEdCarimbo: an edit added to this list without a branch
    // of its own would open the stamp search.
    for (QLineEdit* e : {ui_->EdEndEntrega, ui_->EdEndCobranca, ui_->EdCentroCusto, ui_->DBEdCarimbo})
        registrarPesquisaF2(e, [this, e] {
            QToolButton* b = e == ui_->EdEndEntrega    ? ui_->BtnPesqEndEntrega
                             : e == ui_->EdEndCobranca ? ui_->BtnPesqEndCobranca
                             : e == ui_->EdCentroCusto ? ui_->BtnPesqCentroCusto
                                                       : ui_->BtnPesqCarimbo;
            b->click();
        });

    // Divisions and certificates: lists kept until the company is saved.
    auto prepararGrade = [](QTableView* grade, db::DataSet* ds, const QStringList& colunas,
                            const QStringList& titulos) {
        // The grid is the model's parent and deletes it. Columns and titles are paired by
        // position, so the two lists passed in must have the same length.
        auto* modelo = new db::DataSetModel(ds, grade);
        modelo->setColumns(colunas);
        for (int i = 0; i < colunas.size(); ++i)
            modelo->setTitle(colunas[i], titulos[i]);
        grade->setModel(modelo);
        // setModel gives the view a new selection model, so the binding has to come after it; done
        // earlier it would attach to one the view no longer uses.
        modelo->bindSelection(grade->selectionModel());
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    };
    prepararGrade(ui_->GrDivisao, cdsDivisao,
                  {QStringLiteral("DV_REGISTRO"), QStringLiteral("DV_DESCRICAO"), QStringLiteral("DV_DATA")},
                  {QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Data")});
    prepararGrade(ui_->GrCertificados, cdsCertificado,
                  {QStringLiteral("ID"), QStringLiteral("DATA_VALIDADE")},
                  {QStringLiteral("Certificado"), QStringLiteral("Data Validade")});
    auto barra = [](QWidget* lugar, db::DataSet* ds, const char* nome) {
        auto* pf = new ui::TKvPanelFerramentas(lugar);
        pf->setObjectName(QString::fromLatin1(nome));
        pf->setBotoesVisiveis(ui::bvIncluir | ui::bvEditar | ui::bvExcluir);
        pf->setDelimitacao(ui::peIncluir | ui::peEditar | ui::peExcluir);
        pf->setDataSource(ds);
        auto* l = new QVBoxLayout(lugar);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(pf);
        return pf;
    };
    pfDivisao_ = barra(ui_->PnDivisaoFerramentas, cdsDivisao, "pfDivisao");
    pfCertificado_ = barra(ui_->PnCertificadoFerramentas, cdsCertificado, "pfCertificado");
    // The After hooks count on the toolbar having already put the data set into insert or edit
    // state, since they set values straight away. The Before hook for deletion answers through its
    // reference argument, and false there stops the deletion.
    pfDivisao_->OnAfterButtonInsert = [this](QAbstractButton*) { incluirDivisao(); };
    pfDivisao_->OnAfterButtonEdit = [this](QAbstractButton*) { editarDivisao(); };
    pfDivisao_->OnBeforeButtonDelete = [this](QAbstractButton*, bool& continuar) {
        continuar = divisaoPodeSerExcluida();
    };
    // A double click goes through the toolbar's own buttons, so the same hooks run as for a click
    // on the bar. On an empty list there is no row to edit, so it starts an insert instead.
    connect(ui_->GrDivisao, &QTableView::doubleClicked, this, [this] {
        if (!ui_->PgDivisoes->isEnabled())
            return;
        if (cdsDivisao->isEmpty())
            pfDivisao_->bbIncluirClick();
        else
            pfDivisao_->bbEditarClick();
    });
    pfCertificado_->OnAfterButtonInsert = [this](QAbstractButton*) { escolherCertificado(false); };
    pfCertificado_->OnAfterButtonEdit = [this](QAbstractButton*) { escolherCertificado(true); };
    // For a new company the code may still be blank when a row is added. Such rows keep a blank
    // CECODEMP until antesDoPost fills in the final code.
    for (db::DataSet* ds : {cdsDivisao, cdsCertificado})
        ds->onNewRecord = [this](db::DataSet& d) { d.setValue(QStringLiteral("CECODEMP"), empresaAtual()); };
    new db::FieldBinder(cdsCertificado, QStringLiteral("NUMEROSERIE"), ui_->DBEdNumeroSerie);
    // The memo is filled by hand and not by a binder, so it has to follow row changes, value
    // changes and clicks in the grid.
    connect(cdsCertificado, &db::DataSet::scrolled, this, &TfrmCadEmpresa::atualizarMemoCertificado);
    connect(cdsCertificado, &db::DataSet::dataChanged, this, &TfrmCadEmpresa::atualizarMemoCertificado);
    connect(ui_->GrCertificados, &QTableView::clicked, this, &TfrmCadEmpresa::atualizarMemoCertificado);

    // An abandoned insert drops the state-registration rows prepared for it,
    // and the lists lose what was not saved.
    QuEmpresa->beforeCancel = [this](db::DataSet& d) {
        // A cancel raised by a failed save must leave the state registrations alone, because the
        // user is still working on that company. Outside an insert they belong to a stored company
        // and are not touched either.
        if (gravando_ || d.state() != db::DataSet::State::Insert)
            return;
        const QString codigo = CompanyRules::codigoEmpresa(d.value(QStringLiteral("CECODEMP")).toString());
        if (codigo.isEmpty())
            return;
        // A database failure here is reported and goes no further, so the cancel itself still
        // completes.
        try {
            CompanyRegistry::prepararInscricoes(codigo, false);
        } catch (const db::DatabaseError& e) {
            MessageService::error(legenda(), e.message());
        }
    };
    QuEmpresa->afterCancel = [this](db::DataSet&) {
        // A failed save puts the typed record back through a cancel: the
        // lists keep their pending rows then.
        if (gravando_)
            return;
        cnpjGravavel_ = false;
        ui_->DBEdCnpj->setReadOnly(true);
        try {
            carregarListas(empresaAtual());
        } catch (const std::exception&) {
            // The lists show again on the next search.
        }
    };
    // Entering or leaving edit state changes what may be used: the name, the registrations button,
    // the two fields that depend on the tax type and both toolbars are set again from the new
    // state.
    connect(QuEmpresa, &db::DataSet::stateChanged, this, [this] {
        ui_->DBEdRazao->setEnabled(editando());
        ui_->BtnInscricoes->setEnabled(editando());
        atualizarSimples();
        pfDivisao_->avaliarBotoes();
        pfCertificado_->avaliarBotoes();
    });
    // atualizarRotulos rewrites edits from the record. Running it for each change during editing
    // would overwrite codes that are typed but not yet accepted.
    connect(QuEmpresa, &db::DataSet::dataChanged, this, [this] {
        if (!editando())
            atualizarRotulos();
    });
    // These connections must be made after ligarCampos. Qt calls slots in the order they were
    // connected, so the handler from ligarRadio has already stored the clicked value when
    // TipoTributacaoChange reads EM_TIPOTRIB from the record.
    connect(RgTipoTributacao, &QButtonGroup::idClicked, this, &TfrmCadEmpresa::TipoTributacaoChange);
    connect(RgTipoTransmissao, &QButtonGroup::idClicked, this, &TfrmCadEmpresa::TipoTransmissaoChange);

    setChave(Chave::Inteira, ui_->DBEdCodigo, QStringLiteral("CECODEMP"));
    setPrimeiroCampo(ui_->DBEdRazao);
    // The key 0 stands for "no company": pesquisar returns it after a cancelled search, and
    // LocalizarRegistro then loads the lists with a blank company.
    setChaveVazia(QStringLiteral("0"));
    setMensagemGravarUnica(true);
    ui::RegistryStateRules::Policy politica;
    politica.excluir = ui::RegistryStateRules::Gate::Never;
    setPolitica(politica);
    setDataSet(QuEmpresa);
    setVerLog(QStringLiteral("CECODEMP"), QStringLiteral("Empresa"));
    abrirVazio();
}

TfrmCadEmpresa::~TfrmCadEmpresa()
{
    // The base closes the query after this part is gone: nothing of it may run then.
    kv::ui::detachChildSignals(this);
    QuEmpresa->disconnect(this);
    // Disconnecting removes signal connections but not these stored functions, which capture this
    // form. They are cleared separately so that closing the query cannot call into members already
    // destroyed.
    QuEmpresa->beforeCancel = nullptr;
    QuEmpresa->afterCancel = nullptr;
    for (db::DataSet* ds : {cdsDivisao, cdsCertificado})
        ds->disconnect(this);
    // Closing the query unticks the retention boxes; their rows are gone by then.
    for (QCheckBox* caixa : retencoes_)
        caixa->disconnect(this);
}

void TfrmCadEmpresa::closeEvent(QCloseEvent* event)
{
    // The base decides first whether the form may close. If it refuses, the event is no longer
    // accepted and the workstation's configuration stays as it was; a blank choice leaves it alone
    // too.
    TKvRegistryForm::closeEvent(event);
    // The shown company's accounting choice becomes the workstation's, so
    // the forms opened next show the accounts of that system.
    if (event->isAccepted() && QuEmpresa->isOpen() && !QuEmpresa->isEmpty()) {
        const QString contabil = QuEmpresa->value(QStringLiteral("EM_CONTABIL")).toString().trimmed();
        if (!contabil.isEmpty())
            configuracaoEmpresa().EM_CONTABIL = contabil;
    }
}

void TfrmCadEmpresa::ligarCampos()
{
    const std::pair<const char*, QWidget*> campos[] = {
        {"EM_RAZAO", ui_->DBEdRazao},
        {"EM_FANTASIA", ui_->DBEdFantasia},
        {"EM_INSCESTADUAL", ui_->DBEdInscEst},
        {"EM_ENDERECO", ui_->DBEdEndereco},
        {"EM_NUMERO", ui_->DBEdNumero},
        {"EM_COMPLEMENTO", ui_->DBEdComplemento},
        {"EM_BAIRRO", ui_->DBEdBairro},
        {"EM_CEP", ui_->DBEdCep},
        {"EM_CIDADE", ui_->DBEdCidade},
        {"MU_CODIGOMUNICIPIO", ui_->DBEdCodMunicipio},
        {"EM_TELEFONE", ui_->DBEdTelefone},
        {"EM_TELEFONE2", ui_->DBEdTelefone2},
        {"EM_FAX", ui_->DBEdFax},
        {"EM_CONTATO", ui_->DBEdContato},
        {"EM_SITE", ui_->DBEdSite},
        {"EM_EMAIL", ui_->DBEdEmail},
        {"EM_CEI", ui_->DBEdCei},
        {"EM_CCM", ui_->DBEdCcm},
        {"EM_CODIGOCNAE", ui_->DBEdCnae},
        {"EM_SEQCARIMBO", ui_->DBEdSeqCarimbo},
        {"EM_SMTP", ui_->DBEdSmtp},
        {"EM_POP", ui_->DBEdPop},
        {"EM_PORTAENVIO", ui_->DBEdPorta},
        {"EM_TITULORELATORIO", ui_->DBEdTituloRelatorio},
        {"EM_LOC_CONTR_NOME", ui_->DBEdLocNome},
        {"EM_LOC_CONTR_RG", ui_->DBEdLocRg},
        {"EM_LOC_CONTR_TESTEMUNHA", ui_->DBEdLocTestemunha},
        {"EM_LOC_CONTR_RGTESTEMUNHA", ui_->DBEdLocRgTestemunha},
        {"EM_CAMINHO_IMPDANFE_RETRATO", ui_->DBEdDanfeRetrato},
        {"EM_CAMINHO_IMPDANFE_PAISAGEM", ui_->DBEdDanfePaisagem},
        {"NFE_QTDE_TENTATIVAS", ui_->DBEdQtdeTentativas},
        {"EM_ALQISSSN", ui_->DBEdAlqIssSN},
    };
    // The table holds plain widget pointers and the cast is unchecked, so each entry must really
    // be a QLineEdit. Combo boxes, check boxes and other widgets need a binding of their own, as
    // further down.
    for (const auto& [campo, w] : campos)
        new db::FieldBinder(QuEmpresa, QString::fromLatin1(campo), static_cast<QLineEdit*>(w));
    new db::FieldBinder(QuEmpresa, QStringLiteral("EM_ESTADO"), ui_->DBCoBoEstado);
    // Stored codes and displayed texts are matched by position: C belongs to the first text and O
    // to the second.
    new CodeComboBinder(QuEmpresa, QStringLiteral("EM_CONTABIL"), ui_->DBCoBoContabil,
                        {QStringLiteral("C"), QStringLiteral("O")},
                        {QStringLiteral("Korvane"), QStringLiteral("Outros")});
    const std::pair<const char*, QCheckBox*> caixas[] = {{"EM_FORNECEDORAUT", ui_->CkFornecedorAut},
                                                         {"EM_CLIENTEAUT", ui_->CkClienteAut},
                                                         {"EM_NOTAMERCANTIL", ui_->CkNotaMercantil},
                                                         {"EM_NOTASERVICOS", ui_->CkNotaServicos},
                                                         {"EM_NOTACONSOLIDADA", ui_->CkNotaConsolidada},
                                                         {"EM_NOTACOMPLEMENTAR", ui_->CkNotaComplementar},
                                                         {"EM_NOTASIMPLIFICADA", ui_->CkNotaSimplificada},
                                                         {"EM_AUTENTICACAO", ui_->CkAutenticacao},
                                                         {"EM_SSL", ui_->CkSsl},
                                                         {"EM_LOC_EQUIPTO", ui_->CkLocEquipto},
                                                         {"EM_EMAIL_ENV_AUTOMATICO", ui_->CkEmailAutomatico}};
    for (const auto& [campo, caixa] : caixas)
        new db::FieldBinder(QuEmpresa, QString::fromLatin1(campo), caixa);
    // This field is stored with the pair 1 and 2, so the binder gets its values explicitly; the
    // boxes in the table above use the binder's default pair.
    new db::FieldBinder(QuEmpresa, QStringLiteral("EM_INCENTIVADOR_CULTURAL"), ui_->CkIncentivador,
                        QStringLiteral("1"), QStringLiteral("2"));
    // textChanged also fires when atualizarRadios fills the memo. The focus test lets the user's
    // typing through and keeps a mere display of the record from being written back into it.
    connect(ui_->DBMeCco, &QPlainTextEdit::textChanged, this, [this] {
        if (editando() && ui_->DBMeCco->hasFocus())
            QuEmpresa->setValue(QStringLiteral("EM_EMAIL_CCO"), ui_->DBMeCco->toPlainText());
    });

    // Ids are counted from 0 in list order, so a button's id is also the index of its value in the
    // list passed to ligarRadio. For EM_CRT the third button has id 2 and stores "3". Buttons and
    // values must be listed in the same order.
    auto grupo = [this](std::initializer_list<QRadioButton*> botoes) {
        auto* g = new QButtonGroup(this);
        int id = 0;
        for (QRadioButton* b : botoes)
            g->addButton(b, id++);
        return g;
    };
    ligarRadio(grupo({ui_->RgTipoImpressao_1, ui_->RgTipoImpressao_2}), QStringLiteral("EM_TPIMP_DANFE"),
               {QStringLiteral("1"), QStringLiteral("2")});
    ligarRadio(grupo({ui_->RgCrt_1, ui_->RgCrt_2, ui_->RgCrt_3}), QStringLiteral("EM_CRT"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    RgTipoTransmissao = grupo({ui_->RgTipoTransmissao_1, ui_->RgTipoTransmissao_2});
    ligarRadio(RgTipoTransmissao, QStringLiteral("EM_TIPO_TRANSMISSAO"),
               {QStringLiteral("1"), QStringLiteral("2")});
    RgTipoTributacao = grupo(
        {ui_->RgTipoTributacao_1, ui_->RgTipoTributacao_2, ui_->RgTipoTributacao_3, ui_->RgTipoTributacao_4});
    ligarRadio(RgTipoTributacao, QStringLiteral("EM_TIPOTRIB"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ligarRadio(grupo({ui_->RgRegimeEspecial_1, ui_->RgRegimeEspecial_2, ui_->RgRegimeEspecial_3,
                      ui_->RgRegimeEspecial_4, ui_->RgRegimeEspecial_5, ui_->RgRegimeEspecial_6,
                      ui_->RgRegimeEspecial_7}),
               QStringLiteral("EM_REG_ESPECIAL_TRIBUT"),
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    // The same focus test as for the memo: setDate in atualizarRadios raises this signal too, and
    // it must not change the record.
    connect(ui_->DtAdesaoSN, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (editando() && ui_->DtAdesaoSN->hasFocus())
            QuEmpresa->setValue(QStringLiteral("EM_DTADESAOSN"), d == ui_->DtAdesaoSN->minimumDate()
                                                                     ? QVariant()
                                                                     : QVariant(QDateTime(d, {})));
    });
}

// Each group is used in two directions. The click handler here turns an id into the stored value,
// and the entry kept in radios_ lets atualizarRadios turn the stored value into a button.
// idClicked is not emitted by setChecked, so showing a record does not write to it.
void TfrmCadEmpresa::ligarRadio(QButtonGroup* grupo, const QString& campo, const QStringList& valores)
{
    radios_.push_back({grupo, campo, valores});
    connect(grupo, &QButtonGroup::idClicked, this, [this, campo, valores](int id) {
        if (editando())
            QuEmpresa->setValue(campo, valores.value(id));
    });
}

// Shows the radio groups, the adhesion date and the copy addresses, none of which has a binder.
// Without a record the values are blank, so no button is checked and the date goes to its "no
// date" value.
void TfrmCadEmpresa::atualizarRadios()
{
    const bool temRegistro = QuEmpresa->isOpen() && !QuEmpresa->isEmpty();
    for (const Radio& r : radios_) {
        const QString valor = temRegistro ? QuEmpresa->value(r.campo).toString().trimmed() : QString();
        const int id = r.valores.indexOf(valor);
        // An exclusive group does not let its checked button be unchecked. Exclusivity is lifted
        // for the change so that a null or unlisted value can leave the group without a choice;
        // otherwise the previous company's button would stay on.
        r.grupo->setExclusive(false);
        for (QAbstractButton* b : r.grupo->buttons())
            b->setChecked(false);
        if (id >= 0)
            r.grupo->button(id)->setChecked(true);
        r.grupo->setExclusive(true);
    }
    const QVariant data = temRegistro ? QuEmpresa->value(QStringLiteral("EM_DTADESAOSN")) : QVariant();
    ui_->DtAdesaoSN->setDate(data.isNull() ? ui_->DtAdesaoSN->minimumDate() : data.toDate());
    // A refresh must not replace the text, and with it the cursor position, while the user is
    // typing in the memo.
    if (!ui_->DBMeCco->hasFocus())
        ui_->DBMeCco->setPlainText(temRegistro ? QuEmpresa->value(QStringLiteral("EM_EMAIL_CCO")).toString()
                                               : QString());
}

// The pointer test makes this answer false instead of failing while there is no data set yet, so
// handlers may call it freely.
bool TfrmCadEmpresa::editando() const
{
    return QuEmpresa && QuEmpresa->isEditing();
}

// An insert counts as a current company even when the data set has no stored row; its code may
// still be blank. With nothing open or shown the result is an empty string, which callers pass on
// as "no company".
QString TfrmCadEmpresa::empresaAtual() const
{
    if (!QuEmpresa->isOpen() || (QuEmpresa->isEmpty() && !editando()))
        return {};
    return QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
}

// Cost centres may be kept under another company. With CECODEMP 0003 and EM_DEPARTAMENTOCOD 0001
// the result is 0001; with a blank link it is 0003. Typing a code and searching for one both go
// through this, so they look in the same place.
QString TfrmCadEmpresa::empresaCentros() const
{
    const QString propria = empresaAtual();
    if (!QuEmpresa->isOpen() || QuEmpresa->isEmpty())
        return propria;
    const QString centros = QuEmpresa->value(QStringLiteral("EM_DEPARTAMENTOCOD")).toString().trimmed();
    return centros.isEmpty() ? propria : centros;
}

// The form keeps the factory and not a store: escolherCertificadoDialogo calls it each time a
// dialog is opened, so a replacement takes effect from the next dialog on.
void TfrmCadEmpresa::setRepositorioCertificados(std::function<std::unique_ptr<CertificateStore>()> fabrica)
{
    repositorio_ = std::move(fabrica);
}

// Returns the mask in the suite's notation, kept as a property beside the widget because the
// QLineEdit itself holds the converted Qt mask. Each method that changes the CNPJ mask has to
// update the property too.
QString TfrmCadEmpresa::mascaraCnpj() const
{
    return ui_->DBEdCnpj->property("mascara").toString();
}

// The base positions the company first; the lists are then loaded by its code. Without a company
// found, the work ends with the lists and no configuration is looked up.
void TfrmCadEmpresa::LocalizarRegistro(const QVariant& chave)
{
    TKvRegistryForm::LocalizarRegistro(chave);
    const QString codigo = chave.toString().trimmed();
    carregarListas(codigo == QLatin1String("0") ? QString() : codigo);
    if (QuEmpresa->isEmpty())
        return;
    // The configuration company follows the configuration row the company uses.
    const int coRegistro = inteiro(QuEmpresa->value(QStringLiteral("CO_REGISTRO")));
    if (coRegistro > 0) {
        QSqlQuery q = db::executeStatement(
            db::connection(), QStringLiteral("select CECODEMP from CODIGOS where CO_REGISTRO = :r"),
            [&](const QString&) -> std::optional<QVariant> { return coRegistro; });
        if (db::nextRow(q)) {
            const QString dono = q.value(0).toString().trimmed();
            // The owner of the linked row wins over the stored code. If CO_REGISTRO points to a
            // row of company 0002 and the field says 0001, the field becomes 0002. Comparing
            // trimmed values first avoids an edit and post when they already agree.
            if (dono != QuEmpresa->value(QStringLiteral("EM_CODIGOCONFURADOR")).toString().trimmed()) {
                QuEmpresa->edit();
                QuEmpresa->setValue(QStringLiteral("EM_CODIGOCONFURADOR"), dono);
                QuEmpresa->post();
            }
        }
    }
    atualizarRotulos();
}

// The parameter takes effect when the query opens, so each list is closed, given the company and
// opened again. This throws away rows not yet applied, which is why the cancel hook skips it after
// a failed save. A blank company is used to show lists without a company.
void TfrmCadEmpresa::carregarListas(const QString& empresa)
{
    for (db::DataSet* ds : {cdsDivisao, cdsCertificado}) {
        ds->close();
        ds->setParam(QStringLiteral("Empresa"), empresa);
        ds->open();
    }
    if (!cdsCertificado->isEmpty())
        cdsCertificado->first();
    atualizarMemoCertificado();
}

void TfrmCadEmpresa::atualizarMemoCertificado()
{
    const bool tem = cdsCertificado->isOpen() && !cdsCertificado->isEmpty();
    ui_->MmCertificado->setPlainText(tem ? cdsCertificado->value(QStringLiteral("CERTIFICADO")).toString()
                                         : QString());
}

// A refresh ends a save attempt, so gravando_ is cleared and the next cancel counts as the user's.
// The radio groups must be shown before TipoTransmissaoChange, which reads its buttons to decide
// what is visible; atualizarSimples comes last and sets the fields that depend on the tax type.
void TfrmCadEmpresa::atualizarRotulos()
{
    gravando_ = false;
    const bool temRegistro = QuEmpresa->isOpen() && (!QuEmpresa->isEmpty() || editando());
    ui_->DBEdCodigo->setText(temRegistro ? QuEmpresa->value(QStringLiteral("CECODEMP")).toString()
                                         : QString());
    mostrarCnpj();
    atualizarRadios();
    mostrarLigacoes();
    mostrarImagens();
    ui_->GbContrato->setVisible(ui_->CkLocEquipto->isChecked());
    TipoTransmissaoChange();
    atualizarSimples();
}

// The mask is chosen by the length of the stored number, so numbers of different lengths can be
// displayed. It has to be set before the text, which is then laid out by it. Without a number the
// mask is removed, leaving the edit empty instead of showing bare punctuation.
void TfrmCadEmpresa::mostrarCnpj()
{
    const bool temRegistro = QuEmpresa->isOpen() && (!QuEmpresa->isEmpty() || editando());
    const QString cnpj = temRegistro ? QuEmpresa->value(QStringLiteral("EM_CNPJ")).toString() : QString();
    const QString mascara = CompanyRules::mascaraCnpj(int(cnpj.size()));
    ui_->DBEdCnpj->setProperty("mascara", mascara);
    ui_->DBEdCnpj->setInputMask(cnpj.isEmpty() ? QString() : mascaraQt(mascara));
    ui_->DBEdCnpj->setText(cnpj);
}

// The record stores internal numbers, while the user sees codes and descriptions; each link is
// looked up here to get from one to the other. A number of 0 skips the query and clears both
// widgets, and so does a row that is no longer found.
void TfrmCadEmpresa::mostrarLigacoes()
{
    const bool temRegistro = QuEmpresa->isOpen() && (!QuEmpresa->isEmpty() || editando());
    auto valor = [&](const char* campo) {
        return temRegistro ? inteiro(QuEmpresa->value(QString::fromLatin1(campo))) : 0;
    };
    auto mostrar = [](QLineEdit* e, QLabel* l, const std::optional<CompanyRegistry::Ligacao>& lig) {
        e->setText(lig ? lig->codigo : QString());
        l->setText(lig ? lig->descricao : QString());
    };
    // Kept in members because the two address edits do not write to the record when they are left;
    // antesDoPost stores the delivery number from here.
    registroEntrega_ = valor("EG_REGISTRO");
    registroCobranca_ = valor("EC_REGISTRO");
    mostrar(ui_->EdEndEntrega, ui_->LbEndEntrega,
            registroEntrega_ > 0 ? CompanyRegistry::enderecoEntregaPorRegistro(registroEntrega_)
                                 : std::nullopt);
    mostrar(ui_->EdEndCobranca, ui_->LbEndCobranca,
            registroCobranca_ > 0 ? CompanyRegistry::enderecoCobranca(empresaAtual(), registroCobranca_)
                                  : std::nullopt);
    const int centro = valor("DE_REGISTRO");
    mostrar(ui_->EdCentroCusto, ui_->LbCentroCusto,
            centro > 0 ? CompanyRegistry::centroCustoPorRegistro(centro) : std::nullopt);
    const int carimbo = valor("CR_REGISTRO");
    // Stamp numbers are shown with four digits, so 7 appears as 0007.
    ui_->DBEdCarimbo->setText(carimbo > 0 ? StrZero(carimbo, 4) : QString());
    ui_->LbCarimbo->setText(carimbo > 0 ? CompanyRegistry::tituloCarimbo(carimbo) : QString());
    const char* colunas[] = {"RE_REGISTRO_INSS", "RE_REGISTRO_IRRF", "RE_REGISTRO_ISS", "RE_REGISTRO_PIS",
                             "RE_REGISTRO_COFINS"};
    for (int i = 0; i < 5; ++i) {
        const int r = valor(colunas[i]);
        mostrar(receitas_[i], descricoesReceita_[i],
                r > 0 ? CompanyRegistry::receitaPorRegistro(r) : std::nullopt);
        // Set explicitly, because a check box sends toggled only when its state changes. Two
        // companies with the same setting in a row would send nothing.
        receitas_[i]->setEnabled(retencoes_[i]->isChecked());
        botoesReceita_[i]->setEnabled(retencoes_[i]->isChecked());
    }
}

void TfrmCadEmpresa::mostrarImagens()
{
    const bool temRegistro = QuEmpresa->isOpen() && (!QuEmpresa->isEmpty() || editando());
    logo_ = temRegistro ? pictureFromBytes(QuEmpresa->value(QStringLiteral("EM_IMAGEM")).toByteArray())
                        : QImage();
    ui_->ImLogo->setPixmap(logo_.isNull() ? QPixmap() : QPixmap::fromImage(logo_));
    // A newly chosen banner lives in banner_ until antesDoPost, not in the record. Loading or
    // clearing the logo calls this method during editing, and reading the banner again at that
    // point would discard the choice.
    if (!editando()) {
        banner_ = temRegistro ? QImage::fromData(QuEmpresa->value(QStringLiteral("EM_BANNER")).toByteArray())
                              : QImage();
        ui_->ImBanner->setPixmap(banner_.isNull() ? QPixmap() : QPixmap::fromImage(banner_));
    }
}

// The date and the rate can be filled in only while editing a company whose tax type
// simplesNacional accepts; for others both stay locked.
void TfrmCadEmpresa::atualizarSimples()
{
    const bool simples =
        editando() && CompanyRules::simplesNacional(QuEmpresa->value(QStringLiteral("EM_TIPOTRIB")));
    ui_->DtAdesaoSN->setEnabled(simples);
    ui_->DBEdAlqIssSN->setEnabled(simples);
}

// Leaving that tax type also empties the two fields that go with it, so they are not saved with
// values the user can no longer reach. atualizarRadios is needed because the date edit has no
// binder and would go on showing the old date.
void TfrmCadEmpresa::TipoTributacaoChange()
{
    if (!editando())
        return;
    if (!CompanyRules::simplesNacional(QuEmpresa->value(QStringLiteral("EM_TIPOTRIB")))) {
        QuEmpresa->setValue(QStringLiteral("EM_DTADESAOSN"), QVariant());
        QuEmpresa->setValue(QStringLiteral("EM_ALQISSSN"), 0);
        atualizarRadios();
    }
    atualizarSimples();
}

// The two transmission types show different groups; with neither chosen both groups are hidden.
// The incentive box is unticked only during editing, because showing a stored company must not
// change its data.
void TfrmCadEmpresa::TipoTransmissaoChange()
{
    const bool texto = ui_->RgTipoTransmissao_1->isChecked();
    const bool certificado = ui_->RgTipoTransmissao_2->isChecked();
    ui_->RgTipoTributacao->setVisible(texto);
    ui_->RgRegimeEspecial->setVisible(certificado);
    ui_->CkIncentivador->setEnabled(certificado);
    if (!certificado && ui_->CkIncentivador->isChecked() && editando())
        ui_->CkIncentivador->setChecked(false);
}

// Fills the values a new company starts with. The flags are set to N explicitly, so a box the user
// never touches is saved as a plain "no" and not as null.
void TfrmCadEmpresa::novoRegistro()
{
    QuEmpresa->setValue(QStringLiteral("EM_PORTAENVIO"), 25);
    QuEmpresa->setValue(QStringLiteral("EM_FORNECEDORAUT"), QStringLiteral("N"));
    QuEmpresa->setValue(QStringLiteral("EM_CLIENTEAUT"), QStringLiteral("N"));
    QuEmpresa->setValue(QStringLiteral("EM_CONTABIL"), QStringLiteral("C"));
    QuEmpresa->setValue(QStringLiteral("NFE_QTDE_TENTATIVAS"), 3);
    QuEmpresa->setValue(QStringLiteral("EM_CRT"), 3);
    for (const char* c : {"EM_DESCONTAR_INSS", "EM_DESCONTAR_IRRF", "EM_DESTACAR_ISS",
                          "EM_DESCONTAR_CONTSOCIAL", "EM_DESCONTAR_COFINS", "EM_LOC_EQUIPTO"})
        QuEmpresa->setValue(QString::fromLatin1(c), QStringLiteral("N"));
    // Links start with the lowest existing company code, so a new branch shares the registries of
    // that company unless told otherwise. With no company stored yet they stay blank, and
    // DBEdCodigoExit later fills four of the five with the new company's own code.
    const QString menor = CompanyRegistry::menorCodigoEmpresa();
    if (!menor.isEmpty())
        for (const char* c :
             {"EM_FORNECEDORCOD", "EM_CLIENTECOD", "EM_PRODUTOCOD", "EM_RECDESPCOD", "EM_CODIGOCONFURADOR"})
            QuEmpresa->setValue(QString::fromLatin1(c), menor);
    cnpjGravavel_ = true;
    ui_->DBEdCnpj->setReadOnly(false);
    carregarListas(QString());
}

// The code can be typed only for a new company, so other states return at once. validar calls this
// too, which covers a save started while the cursor is still in the edit. A blank text is left for
// chaveLivre to refuse.
void TfrmCadEmpresa::DBEdCodigoExit()
{
    if (QuEmpresa->state() != db::DataSet::State::Insert)
        return;
    const QString texto = ui_->DBEdCodigo->text().trimmed();
    if (texto.isEmpty())
        return;
    const QString codigo = CompanyRules::codigoEmpresa(texto);
    if (codigo.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Código inválido."));
        ui_->DBEdCodigo->setFocus();
        return;
    }
    ui_->DBEdCodigo->setText(codigo);
    // The normalised code enters the record before the existence test, because the links, the
    // registrations and chaveLivre read it from there.
    QuEmpresa->setValue(QStringLiteral("CECODEMP"), codigo);
    if (CompanyRegistry::empresaExiste(codigo)) {
        MessageService::error(legenda(), QString::fromUtf8("Código já cadastrado."));
        ui_->DBEdCodigo->setFocus();
        return;
    }
    // Links that already have a code, by default or by the user's choice, are kept.
    for (const char* c : {"EM_FORNECEDORCOD", "EM_CLIENTECOD", "EM_PRODUTOCOD", "EM_RECDESPCOD"})
        if (QuEmpresa->value(QString::fromLatin1(c)).toString().trimmed().isEmpty())
            QuEmpresa->setValue(QString::fromLatin1(c), codigo);
}

// On entry the punctuation is dropped so that digits can be typed in a row. The order counts: the
// digits are read first, then the mask is removed, and the limit of 15 follows because a QLineEdit
// with an input mask takes its length from the mask.
void TfrmCadEmpresa::DBEdCnpjEnter()
{
    if (!cnpjGravavel_)
        return;
    ui_->DBEdCnpj->setProperty("mascara", QStringLiteral("!999999999999999;0;_"));
    const QString digitos = SomenteNumeros(ui_->DBEdCnpj->text());
    ui_->DBEdCnpj->setInputMask(QString());
    ui_->DBEdCnpj->setMaxLength(15);
    ui_->DBEdCnpj->setText(digitos);
}

// Returns false only for a number that fails the check; a locked edit, a record not being edited
// and an empty text count as fine. validar relies on this result to stop the save.
bool TfrmCadEmpresa::DBEdCnpjExit()
{
    if (!cnpjGravavel_ || !editando())
        return true;
    const QString cnpj = CompanyRules::cnpjParaGravar(SomenteNumeros(ui_->DBEdCnpj->text()));
    if (cnpj.isEmpty())
        return true;
    if (!ValidarCnpj(cnpj)) {
        MessageService::warning(legenda(), QString::fromUtf8("CNPJ inválido. Digite Novamente."));
        ui_->DBEdCnpj->setFocus();
        return false;
    }
    QuEmpresa->setValue(QStringLiteral("EM_CNPJ"), cnpj);
    // The mask has 15 digit places, so 012345678000195 is shown as 012.345.678/0001-95.
    const QString mascara = QStringLiteral("!999\\.999\\.999\\/9999\\-99;0;_");
    ui_->DBEdCnpj->setProperty("mascara", mascara);
    ui_->DBEdCnpj->setInputMask(mascaraQt(mascara));
    ui_->DBEdCnpj->setText(cnpj);
    return true;
}

// A blank text is ignored. A text that gives no company code becomes 0000, and a well-formed code
// of an unknown company is reported and cleared. Valid codes are written back in normalised form
// to both the edit and the record.
void TfrmCadEmpresa::SufixoExit(QLineEdit* edit, const QString& campo)
{
    if (!editando())
        return;
    const QString texto = edit->text().trimmed();
    if (texto.isEmpty())
        return;
    const QString codigo = CompanyRules::codigoEmpresa(texto);
    if (codigo.isEmpty()) {
        edit->setText(QStringLiteral("0000"));
        QuEmpresa->setValue(campo, QStringLiteral("0000"));
        return;
    }
    const QString propria = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    // The company's own code is accepted without a lookup, because during an insert that company
    // is not stored yet.
    if (codigo != propria && !CompanyRegistry::empresaExiste(codigo)) {
        MessageService::error(legenda(), QString::fromUtf8("O sufixo deve ser uma empresa válida."));
        edit->clear();
        QuEmpresa->setValue(campo, QVariant());
        edit->setFocus();
        return;
    }
    edit->setText(codigo);
    QuEmpresa->setValue(campo, codigo);
}

// The registrations are kept under the company's code and the dialog shows its name, so both are
// required first. Rows are prepared when the company has none. For a new company this happens
// before it is saved, which is why beforeCancel removes them again.
void TfrmCadEmpresa::BtnInscricoesClick()
{
    if (!editando())
        return;
    const QString codigo = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    if (codigo.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("O campo código deve ser validado antes."));
        ui_->DBEdCodigo->setFocus();
        return;
    }
    if (ui_->DBEdRazao->text().trimmed().isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("O campo razão social deve ser validado antes."));
        ui_->DBEdRazao->setFocus();
        return;
    }
    try {
        if (!CompanyRegistry::temInscricoes(codigo))
            CompanyRegistry::prepararInscricoes(codigo, true);
        TFrmCadInscricaoEstadual dialogo(codigo, ui_->DBEdRazao->text(), this);
        ModalRunner::exec(dialogo);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    // The dialog may have changed the number for the selected state, so the field is filled again
    // from the rows.
    EstadoChange();
}

// With registrations on file, the number of the selected state replaces the one in the record.
// Without them the typed number is left alone, so companies that do not use the list can still
// enter it by hand.
void TfrmCadEmpresa::EstadoChange()
{
    if (!editando())
        return;
    const QString codigo = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    if (codigo.isEmpty() || !CompanyRegistry::temInscricoes(codigo))
        return;
    QuEmpresa->setValue(QStringLiteral("EM_INSCESTADUAL"),
                        CompanyRegistry::inscricaoDoEstado(codigo, ui_->DBCoBoEstado->currentText()));
}

// The result goes into registroEntrega_ and not into the record; antesDoPost writes it. Clearing
// the edit therefore has to reset the member to 0, or the old address would be saved again.
void TfrmCadEmpresa::EdEndEntregaExit()
{
    const QString texto = ui_->EdEndEntrega->text().trimmed();
    if (texto.isEmpty()) {
        registroEntrega_ = 0;
        ui_->LbEndEntrega->clear();
        return;
    }
    const auto lig = CompanyRegistry::enderecoEntrega(empresaAtual(), texto);
    if (!lig) {
        registroEntrega_ = 0;
        ui_->EdEndEntrega->clear();
        ui_->LbEndEntrega->clear();
        // editingFinished also fires when the focus is lost through a change of tab. The warning
        // and the focus are then skipped, since pulling the user back to a field on another page
        // would be confusing; the link is cleared in both cases.
        if (PaCoPadrao->currentWidget() == ui_->PgParametros) {
            MessageService::warning(legenda(), QString::fromUtf8("Endereço não cadastrado."));
            ui_->EdEndEntrega->setFocus();
        }
        return;
    }
    registroEntrega_ = lig->registro;
    ui_->EdEndEntrega->setText(lig->codigo);
    ui_->LbEndEntrega->setText(lig->descricao);
}

// Works like the delivery address, but the lookup uses a number within the company. Text that is
// not a number becomes 0. An unknown address must clear the edit, because antesDoPost reads the
// billing number from its text.
void TfrmCadEmpresa::EdEndCobrancaExit()
{
    const QString texto = ui_->EdEndCobranca->text().trimmed();
    if (texto.isEmpty()) {
        registroCobranca_ = 0;
        ui_->LbEndCobranca->clear();
        return;
    }
    const auto lig = CompanyRegistry::enderecoCobranca(empresaAtual(), texto.toInt());
    if (!lig) {
        registroCobranca_ = 0;
        ui_->EdEndCobranca->clear();
        ui_->LbEndCobranca->clear();
        if (PaCoPadrao->currentWidget() == ui_->PgParametros) {
            MessageService::warning(legenda(), QString::fromUtf8("Endereço de cobrança não cadastrado."));
            ui_->EdEndCobranca->setFocus();
        }
        return;
    }
    registroCobranca_ = lig->registro;
    ui_->EdEndCobranca->setText(lig->codigo);
    ui_->LbEndCobranca->setText(lig->descricao);
}

// Unlike the addresses, this link goes into the record at once, as null when the text is blank or
// unknown. The lookup uses empresaCentros(), the company whose cost centres are used, which may
// differ from the one being edited.
void TfrmCadEmpresa::EdCentroCustoExit()
{
    const QString texto = ui_->EdCentroCusto->text().trimmed();
    if (texto.isEmpty()) {
        ui_->LbCentroCusto->clear();
        if (editando())
            QuEmpresa->setValue(QStringLiteral("DE_REGISTRO"), QVariant());
        return;
    }
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    const auto lig = numero ? CompanyRegistry::centroCusto(empresaCentros(), codigo) : std::nullopt;
    if (!lig) {
        // A code the company's cost centres do not hold links nothing.
        ui_->LbCentroCusto->clear();
        if (editando()) {
            QuEmpresa->setValue(QStringLiteral("DE_REGISTRO"), QVariant());
            MessageService::warning(legenda(), QString::fromUtf8("Centro de custo não cadastrado."));
            ui_->EdCentroCusto->setFocus();
        }
        return;
    }
    // The internal record number is stored, while the edit shows the code as the registry writes
    // it.
    if (editando())
        QuEmpresa->setValue(QStringLiteral("DE_REGISTRO"), lig->registro);
    ui_->EdCentroCusto->setText(lig->codigo);
    ui_->LbCentroCusto->setText(lig->descricao);
}

// The text is the stamp's record number itself. Typing 12 shows 0012 and stores 12; a text that is
// not a number shows 0000, stores 0 and leaves the title blank.
void TfrmCadEmpresa::DBEdCarimboExit()
{
    const QString texto = ui_->DBEdCarimbo->text().trimmed();
    if (texto.isEmpty() || !editando())
        return;
    bool numero = false;
    const int registro = texto.toInt(&numero);
    ui_->DBEdCarimbo->setText(numero ? StrZero(registro, 4) : QStringLiteral("0000"));
    QuEmpresa->setValue(QStringLiteral("CR_REGISTRO"), numero ? registro : 0);
    ui_->LbCarimbo->setText(numero ? CompanyRegistry::tituloCarimbo(registro) : QString());
}

// Checks a revenue code made of a three-digit group and a three-digit item, and links it to the
// retention of this row. The silent form runs while typing and after padding, and shows no
// messages; the other runs on leaving the edit or after a search.
void TfrmCadEmpresa::ReceitaExit(int linha, bool silencioso)
{
    QLineEdit* edit = receitas_[linha];
    const QString texto = edit->text();
    if (!silencioso && texto.trimmed().isEmpty()) {
        // An empty code is an error only for a ticked retention. The focus goes to the box, where
        // the user can untick it or go on to the code.
        if (retencoes_[linha]->isChecked()) {
            MessageService::error(legenda(), QString::fromUtf8("Código de Receita obrigatório !"));
            retencoes_[linha]->setFocus();
        }
        return;
    }
    descricoesReceita_[linha]->clear();
    bool ok1 = false, ok2 = false;
    // The text is cut by position: 012005 gives group 12 and item 5, while a short 12 gives group
    // 12 and no item. A part that is missing or not a number counts as 0, and with both at 0 there
    // is nothing to look up.
    int grupo = texto.mid(0, 3).trimmed().toInt(&ok1);
    int item = texto.mid(3, 3).trimmed().toInt(&ok2);
    if (!ok1)
        grupo = 0;
    if (!ok2)
        item = 0;
    if (grupo == 0 && item == 0)
        return;
    // Short codes and codes with blanks are padded and checked again, 12 becoming 012000. The
    // second call passes silencioso as true, which this condition excludes, so the recursion goes
    // one level deep.
    if (!silencioso && (texto.size() != 6 || texto.contains(QLatin1Char(' ')))) {
        edit->setText(StrZero(grupo, 3) + StrZero(item, 3));
        ReceitaExit(linha, true);
        return;
    }
    // The revenue registry is the one chosen in the workstation's configuration, not in the link
    // fields of the company on screen.
    const auto r =
        CompanyRegistry::receita(ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD), grupo, item);
    if (!r) {
        edit->setFocus();
        if (!silencioso)
            MessageService::error(legenda(), QString::fromUtf8("Código de Receita inválido."));
        return;
    }
    const char* colunas[] = {"RE_REGISTRO_INSS", "RE_REGISTRO_IRRF", "RE_REGISTRO_ISS", "RE_REGISTRO_PIS",
                             "RE_REGISTRO_COFINS"};
    if (editando())
        QuEmpresa->setValue(QString::fromLatin1(colunas[linha]), r->registro);
    descricoesReceita_[linha]->setText(r->descricao);
    // Item 0 is a heading that groups other codes, as in 012000, so the user is told and sent back
    // to pick an item.
    if (!silencioso && item == 0) {
        MessageService::error(legenda(), QString::fromUtf8("Este Código de Receita é um Grupo."));
        edit->setFocus();
    }
}

// The municipality code decides city and state, which replace what was typed. A municipality
// without a state leaves the current one. An unknown code changes neither field and brings the
// focus back.
void TfrmCadEmpresa::DBEdCodMunicipioExit()
{
    if (!editando())
        return;
    const QString texto = ui_->DBEdCodMunicipio->text().trimmed();
    if (texto.isEmpty())
        return;
    const auto m = CompanyRegistry::municipioPorCodigo(texto.toInt());
    if (!m) {
        MessageService::error(legenda(), QString::fromUtf8("Código inválido"));
        ui_->DBEdCodMunicipio->setFocus();
        return;
    }
    QuEmpresa->setValue(QStringLiteral("EM_CIDADE"), m->descricao);
    if (!m->uf.isEmpty())
        QuEmpresa->setValue(QStringLiteral("EM_ESTADO"), m->uf);
}

void TfrmCadEmpresa::DBEdCidadeExit()
{
    if (!editando())
        return;
    // The code is emptied before the lookup, so a city that is not found cannot keep the code of
    // the city entered before it.
    QuEmpresa->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), QVariant());
    const auto m = CompanyRegistry::municipioPorNome(ui_->DBEdCidade->text());
    if (!m)
        return;
    QuEmpresa->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
    if (!m->uf.isEmpty())
        QuEmpresa->setValue(QStringLiteral("EM_ESTADO"), m->uf);
}

void TfrmCadEmpresa::BtnPesqMunicipioClick()
{
    if (!editando())
        return;
    try {
        db::DataSet lista;
        QString codigo, empresaLinha;
        ui::TfgpPesqQ::PesquisarSQL(
            &lista, QString(), QStringLiteral("CODMUN"), QStringLiteral("MU_CODIGOMUNICIPIO"),
            QString::fromUtf8("Municípios"), CompanyRegistry::sqlPesquisaMunicipios(ui_->DBEdCidade->text()),
            QString(), codigo, empresaLinha, grids::kMunicipios.number, QStringLiteral("CECODEMP"));
        codigo = codigo.trimmed();
        if (codigo.isEmpty())
            return;
        // The chosen code is set in the edit and in the record, and then handled as if typed,
        // which fills in city and state. An empty code means the search was closed without a
        // choice.
        ui_->DBEdCodMunicipio->setText(codigo);
        QuEmpresa->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), codigo.toInt());
        DBEdCodMunicipioExit();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadEmpresa::BtnPesqEndEntregaClick()
{
    // The company's own addresses when its code is a number above 0, else all.
    ui::TSearchQuery p;
    ui::PresetArgs args;
    args.formCadastro = QStringLiteral("TfrmEmpEdEntrega");
    ui::prepararPreset(QStringLiteral("PesquisaEnderecoEntregaEmpresa"), args, p);
    bool numero = false;
    const QString empresa = empresaAtual();
    // toInt runs before numero is read, because && evaluates its left side first. The filter takes
    // the text and not the number: for company 0005 it has to compare with 0005, not 5.
    if (empresa.toInt(&numero) > 0 && numero) {
        p.CampoFiltro = QStringLiteral("Cecodemp");
        p.ValorFiltro = empresa;
    }
    QString codigo, registro;
    ui::executarPesquisa(p, codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    ui_->EdEndEntrega->setText(codigo.trimmed());
    EdEndEntregaExit();
}

void TfrmCadEmpresa::BtnPesqEndCobrancaClick()
{
    QString codigo, registro;
    ui::PesquisaEnderecoCobrancaEmpresa(QStringLiteral("TfrmEndCobranca"), codigo, empresaAtual(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    ui_->EdEndCobranca->setText(codigo.trimmed());
    EdEndCobrancaExit();
}

void TfrmCadEmpresa::BtnPesqCentroCustoClick()
{
    // The cost centres of the company's cost-centre registry only.
    QString codigo;
    PesquisaDepartamento(empresaCentros(), &codigo);
    if (codigo.trimmed().isEmpty())
        return;
    ui_->EdCentroCusto->setText(codigo.trimmed());
    EdCentroCustoExit();
}

// The search gives a record number, which is turned into a code and passed through ReceitaExit, so
// a searched code meets the same checks as a typed one. A blank, unreadable or non-positive number
// means nothing was chosen.
void TfrmCadEmpresa::BtnReceitaClick(int linha)
{
    QString codigo, registro;
    ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, configuracaoEmpresa().CECODEMP, registro);
    bool ok = false;
    const int chave = registro.trimmed().toInt(&ok);
    if (!ok || chave <= 0)
        return;
    try {
        if (const auto r = CompanyRegistry::receitaPorRegistro(chave)) {
            receitas_[linha]->setText(r->codigo);
            ReceitaExit(linha, false);
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// A path already held in arquivoImagem_ is used without opening the dialog; otherwise an empty
// result means the user cancelled.
QString TfrmCadEmpresa::arquivoEscolhido(const QString& filtro)
{
    if (!arquivoImagem_.isEmpty())
        return arquivoImagem_;
    return QFileDialog::getOpenFileName(this, QString(), QString(), filtro);
}

// The logo goes into the record as soon as it is accepted, unlike the banner. Each refusal returns
// before setValue, so the previous logo remains.
void TfrmCadEmpresa::BtnCarregarLogoClick()
{
    if (!editando())
        return;
    const QString arquivo = arquivoEscolhido(QString::fromLatin1(kFiltroImagens));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray dados = f.readAll();
    if (dados.isEmpty())
        return;
    // The limit applies to the file as read, before a metafile is converted; the size of the
    // resulting JPEG is not tested again.
    if (!fitsSizeLimitKb(dados.size(), 50)) {
        MessageService::error(legenda(), QString::fromUtf8("O tamanho do logo é maior que 50Kb."));
        return;
    }
    QByteArray guardar = dados;
    // Name and content are both tested, so a metafile saved under another extension is converted
    // as well.
    if (metafile(arquivo) || metafileKind(dados) != MetafileKind::None) {
        // The blob keeps bitmaps and JPEGs: a metafile is kept as its picture.
        const QImage desenho = lerMetafile(dados);
        if (desenho.isNull()) {
            MessageService::warning(legenda(), kMetafileIlegivel);
            return;
        }
        guardar = jpegBytes(desenho);
    }
    // Content that is not a recognised picture is dropped here without a message.
    if (pictureFormat(guardar) == PictureFormat::None)
        return;
    QuEmpresa->setValue(QStringLiteral("EM_IMAGEM"), guardar);
    mostrarImagens();
}

void TfrmCadEmpresa::BtnLimparLogoClick()
{
    if (!editando())
        return;
    QuEmpresa->setValue(QStringLiteral("EM_IMAGEM"), QVariant());
    mostrarImagens();
}

// The picture is held in banner_ until the save. A file that cannot be opened gives empty data,
// and like unreadable content that ends in a null image and an empty frame.
void TfrmCadEmpresa::BtnCarregarBannerClick()
{
    if (!editando())
        return;
    const QString arquivo = arquivoEscolhido(QString::fromLatin1(kFiltroImagens));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    const QByteArray dados = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (metafile(arquivo) || metafileKind(dados) != MetafileKind::None) {
        banner_ = lerMetafile(dados);
        if (banner_.isNull()) {
            MessageService::warning(legenda(), kMetafileIlegivel);
            ui_->ImBanner->setPixmap(QPixmap());
            return;
        }
    } else {
        banner_ = QImage::fromData(dados);
    }
    // The size is measured on the JPEG version, because that is what antesDoPost stores; a large
    // bitmap may pass once it is compressed.
    if (!banner_.isNull() && !fitsSizeLimitKb(jpegBytes(banner_).size(), 1024)) {
        MessageService::error(legenda(), QString::fromUtf8("O tamanho do Banner é maior que 1024Kb."));
        banner_ = QImage();
    }
    ui_->ImBanner->setPixmap(banner_.isNull() ? QPixmap() : QPixmap::fromImage(banner_));
}

void TfrmCadEmpresa::BtnLimparBannerClick()
{
    banner_ = QImage();
    ui_->ImBanner->setPixmap(QPixmap());
}

// Repeats the checks of the exit handlers and then those that need the whole record. A failed
// check reports the problem and returns false with gravando_ untouched, so a cancel after it still
// counts as the user's.
bool TfrmCadEmpresa::validar()
{
    DBEdCodigoExit();
    // The CNPJ typed is what is saved, or nothing is: a refused one stops
    // the save even when its edit was never left.
    if (!DBEdCnpjExit())
        return false;
    if (QuEmpresa->value(QStringLiteral("EM_ESTADO")).toString().trimmed().isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Estado não Preenchido."));
        ui_->DBCoBoEstado->setFocus();
        return false;
    }
    // Tested only for a new company, since a stored one would find its own number.
    const QString cnpj = QuEmpresa->value(QStringLiteral("EM_CNPJ")).toString();
    if (!cnpj.trimmed().isEmpty() && QuEmpresa->state() == db::DataSet::State::Insert &&
        CompanyRegistry::cnpjCadastrado(cnpj)) {
        MessageService::error(legenda(), QString::fromUtf8("Esta empresa já foi cadastrada."));
        return false;
    }
    const QString uf = QuEmpresa->value(QStringLiteral("EM_ESTADO")).toString().trimmed();
    const QString inscricao = QuEmpresa->value(QStringLiteral("EM_INSCESTADUAL")).toString().trimmed();
    // ISENTO marks a company without a state registration and skips the check. With EX as the
    // state no registration is accepted, so a company there passes only as ISENTO. For the other
    // states the digits are checked against the state, and a result other than 0 refuses the save.
    if (inscricao != QLatin1String("ISENTO")) {
        int resultado = 0;
        if (uf == QLatin1String("EX")) {
            MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Inscrição Estadual inválida"));
            resultado = 1;
        } else {
            resultado = ConsisteInscricaoEstadual(SomenteNumeros(inscricao).trimmed(),
                                                  ui_->DBCoBoEstado->currentText().trimmed(), true);
        }
        if (resultado != 0) {
            ui_->DBEdInscEst->setFocus();
            return false;
        }
    }
    // A sequence outside 0..5 would print a stamp line that does not exist.
    if (!CompanyRules::sequenciaCarimboValida(QuEmpresa->value(QStringLiteral("EM_SEQCARIMBO")))) {
        MessageService::error(legenda(), QString::fromUtf8("Valor inválido. Informe um numero de 1 a 5"));
        // The page is brought forward first, because a widget on a hidden tab cannot show the
        // focus to the user.
        PaCoPadrao->setCurrentWidget(ui_->PgParametros);
        ui_->DBEdSeqCarimbo->setFocus();
        return false;
    }
    // Stores the configuration row found now, or 0 if there is none. antesDoPost may replace it
    // once vincularConfiguracao has run in the save's transaction.
    const auto configuracao =
        CompanyRegistry::configuracaoDe(QuEmpresa->value(QStringLiteral("EM_CODIGOCONFURADOR")).toString());
    QuEmpresa->setValue(QStringLiteral("CO_REGISTRO"), configuracao.value_or(0));
    // Set last, when nothing here can refuse any more. From now on a cancel is taken for the save
    // putting the record back, and the pending divisions and certificates survive it.
    gravando_ = true;
    return true;
}

// gravando_ is lowered during the test and then takes its result, so a refused key leaves the form
// in the state of an ordinary edit. No company field is passed, because CECODEMP is itself the key
// and has to be unique in the whole table.
bool TfrmCadEmpresa::chaveLivre()
{
    gravando_ = false;
    const QString codigo = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    if (codigo.isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Código inválido."));
        ui_->DBEdCodigo->setFocus();
        return false;
    }
    Duplicidade teste;
    teste.tabela = QStringLiteral("EMPRESAS");
    teste.campo = QStringLiteral("CECODEMP");
    teste.valor = codigo;
    teste.tipo = MessageKind::Error;
    gravando_ = testarDuplicidade(teste);
    return gravando_;
}

// Collects what the binders do not carry: the two addresses, the configuration link, the banner
// and the two lists. Work that needs the database uses the transaction passed in, so it stands or
// falls with the company's own row.
void TfrmCadEmpresa::antesDoPost(db::Transaction& transaction)
{
    // From here on the attempt counts: the CNPJ is not typed again.
    cnpjGravavel_ = false;
    ui_->DBEdCnpj->setReadOnly(true);
    QuEmpresa->setValue(QStringLiteral("EG_REGISTRO"), registroEntrega_);
    const QString cobranca = ui_->EdEndCobranca->text().trimmed();
    // A blank edit is stored as null and not as 0, so "no billing address" stays distinct from a
    // number.
    QuEmpresa->setValue(QStringLiteral("EC_REGISTRO"),
                        cobranca.isEmpty() ? QVariant() : QVariant(cobranca.toInt()));

    const CompanyRegistry::Vinculo v = CompanyRegistry::vincularConfiguracao(
        transaction, QuEmpresa->value(QStringLiteral("EM_CODIGOCONFURADOR")).toString());
    if (v.coRegistro.isValid())
        QuEmpresa->setValue(QStringLiteral("CO_REGISTRO"), v.coRegistro);
    if (!v.mensagem.isEmpty())
        MessageService::information(legenda(), v.mensagem);

    // The JPEG is produced again and measured once more. An oversized banner is reported and left
    // out, and the rest of the company is still saved.
    if (!banner_.isNull()) {
        const QByteArray jpeg = jpegBytes(banner_);
        if (!fitsSizeLimitKb(jpeg.size(), 1024))
            MessageService::error(legenda(), QString::fromUtf8("O tamanho do Banner é maior que 1024Kb."));
        else if (!jpeg.isEmpty())
            QuEmpresa->setValue(QStringLiteral("EM_BANNER"), jpeg);
    }

    // The divisions and certificates commit or roll back with the company.
    const QString codigo = QuEmpresa->value(QStringLiteral("CECODEMP")).toString();
    for (db::DataSet* ds : {cdsDivisao, cdsCertificado}) {
        // A row still being edited is posted before the loop, which moves through the list. Record
        // numbers start at 1 and the index at 0, hence the i + 1.
        if (ds->isEditing())
            ds->post();
        for (int i = 0; i < ds->recordCount(); ++i) {
            ds->setRecNo(i + 1);
            // Rows added before the company had a code get it now; rows that already have one are
            // not touched, so they are not marked as changed.
            if (ds->value(QStringLiteral("CECODEMP")).toString().trimmed().isEmpty()) {
                ds->edit();
                ds->setValue(QStringLiteral("CECODEMP"), codigo);
                ds->post();
            }
        }
        ds->applyUpdates(transaction);
    }
}

// The event is passed on after the switch, so the edit still does its own focus handling.
bool TfrmCadEmpresa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->DBEdCnpj && event->type() == QEvent::FocusIn)
        DBEdCnpjEnter();
    return TKvRegistryForm::eventFilter(watched, event);
}

// The company is found again by its own code, whether it was inserted or changed, so the argument
// is not needed.
QVariant TfrmCadEmpresa::chaveAposGravar(bool)
{
    return QuEmpresa->value(QStringLiteral("CECODEMP"));
}

// A cancelled search returns the key 0 and not null. The first tab is shown again and the cost
// centre is cleared by hand, because these widgets have no binder that would empty them.
QVariant TfrmCadEmpresa::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    PaCoPadrao->setCurrentIndex(0);
    ui_->EdCentroCusto->clear();
    ui_->LbCentroCusto->clear();
    return codigo.trimmed().isEmpty() ? QVariant(QStringLiteral("0")) : QVariant(codigo.trimmed());
}

// Called with the new row already in insert state. The list is passed along with the company so
// that the next number can take account of divisions added here but not yet in the database. The
// dialog opens last, on a row that is already filled in.
void TfrmCadEmpresa::incluirDivisao()
{
    const QString empresa = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    cdsDivisao->setValue(QStringLiteral("CECODEMP"), empresa);
    cdsDivisao->setValue(QStringLiteral("DV_REGISTRO"), CompanyRegistry::proximaDivisao(empresa, cdsDivisao));
    cdsDivisao->setValue(QStringLiteral("DV_DATA"), QDateTime::currentDateTime());
    editarDivisao();
}

// The dialog works directly on the current row. If that row is still being edited when it closes,
// it was not posted, and the cancel drops a new division or restores an existing one.
void TfrmCadEmpresa::editarDivisao()
{
    TfrmDivisao dialogo(cdsDivisao, this);
    ModalRunner::exec(dialogo);
    if (cdsDivisao->isEditing())
        cdsDivisao->cancel();
}

// A division with stock movements must stay, since those rows refer to it. With an empty list
// there is nothing to delete, and the answer is no without a message.
bool TfrmCadEmpresa::divisaoPodeSerExcluida()
{
    if (cdsDivisao->isEmpty())
        return false;
    const QString empresa = QuEmpresa->value(QStringLiteral("CECODEMP")).toString().trimmed();
    if (CompanyRegistry::divisaoMovimentada(empresa,
                                            cdsDivisao->value(QStringLiteral("DV_REGISTRO")).toInt())) {
        MessageService::information(legenda(),
                                    QString::fromUtf8("Registro não pode ser excluído. Verifique "
                                                      "movimentações de Estoque para esta Divisão."));
        return false;
    }
    return true;
}

// Returns false only when something failed. Closing the dialog, refusing a removal and completing
// one all return true with an empty nome, so the caller must look at nome to see whether a
// certificate was chosen.
bool TfrmCadEmpresa::escolherCertificadoDialogo(QString& nome, QDateTime& validade, QString& serie)
{
    // The dialog works on a reference to this store, so the store is created first and destroyed
    // after it.
    std::unique_ptr<CertificateStore> repositorio = repositorio_();
    TfrmCertificado dialogo(*repositorio, this);
    const int resultado = ModalRunner::exec(dialogo);
    nome.clear();
    if (resultado == TfrmCertificado::Escolhido) {
        // The dialog returns a name; expiry and serial number are read from the store again. A
        // certificate that can no longer be found there counts as a failure.
        const auto c = repositorio->certificado(dialogo.SelectedCertificateName());
        if (!c)
            return false;
        nome = c->nome;
        validade = c->validade;
        serie = c->numeroSerie;
        return true;
    }
    if (resultado == TfrmCertificado::Remover) {
        // Removing a certificate from the workstation is a deletion: it asks,
        // and needs the right to delete.
        const QString escolhido = dialogo.SelectedCertificateName();
        if (escolhido.isEmpty())
            return true;
        if (!direitos().Excluir) {
            MessageService::error(legenda(),
                                  QString::fromUtf8("Usuário sem permissão para remover certificados."));
            return true;
        }
        // No is the preselected button, so pressing Enter by habit removes nothing.
        if (MessageService::question(legenda(),
                                     QString::fromUtf8("Deseja realmente remover o certificado \"%1\" desta "
                                                       "estação?")
                                         .arg(escolhido),
                                     {MessageButton::Yes, MessageButton::No},
                                     MessageButton::No) != MessageButton::Yes)
            return true;
        if (!repositorio->remover(escolhido))
            return false;
        MessageService::information(legenda(), QString::fromUtf8("Certificado removido."));
        return true;
    }
    return true;
}

// Handles three outcomes: a failure is reported, a chosen certificate fills the row and posts it,
// and an edit without a choice posts the row unchanged to leave edit state. Posting reaches the
// list alone; the database gets the rows in antesDoPost. An exception counts as a failure, so it
// does not escape into the button handler.
void TfrmCadEmpresa::escolherCertificado(bool editandoLinha)
{
    QString nome, serie;
    QDateTime validade;
    bool ok = false;
    try {
        ok = escolherCertificadoDialogo(nome, validade, serie);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Houve um erro ao tentar selecionar o certificado!"));
    } else if (!nome.isEmpty()) {
        cdsCertificado->setValue(QStringLiteral("CERTIFICADO"), nome);
        cdsCertificado->setValue(QStringLiteral("DATA_VALIDADE"), validade);
        cdsCertificado->post();
    } else if (editandoLinha && cdsCertificado->isEditing()) {
        cdsCertificado->post();
    }
    // Refreshed in each case, so the memo agrees with the row that is now current.
    atualizarMemoCertificado();
}

}  // namespace kv::registries
