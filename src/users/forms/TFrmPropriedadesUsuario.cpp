/*
 * Edits one user: the bound fields of the user row, the groups, two signature pictures, the e-mail
 * password, and the sellers, companies and levels tied to the user, with a searchable log beside
 * them. Showing the form reloads this for CodUsuario and puts the row into edit mode, which later
 * handlers rely on. Apply and OK share Gravar(), which copies the unbound inputs into the row,
 * posts it and calls saveUser() in one unit of work. OK alone runs the signature step and hands
 * over the scope lists; Cancel drops the cached changes.
 */
#include "users/forms/TFrmPropriedadesUsuario.h"

#include "ui_TFrmPropriedadesUsuario.h"

#include "common/PasswordScrambler.h"
#include "db/Abort.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"
#include "platform/Secrets.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/PasswordEdit.h"
#include "platform/gui/WaitCursor.h"
#include "users/Captions.h"
#include "users/Membership.h"
#include "users/PasswordExpiry.h"
#include "users/UserLogQuery.h"
#include "users/UserSave.h"
#include "users/UserScopes.h"
#include "users/forms/EnterMovesFocus.h"
#include "users/forms/TfrmInsEmp.h"
#include "users/forms/TfrmInsNivel.h"
#include "users/forms/TfrmInsVend.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>

namespace kv::users {

namespace {

// Names the calculated field of the levels list and also the grid column that shows it. Both uses
// must keep the same name or the column finds no field.
const QString kAprovar = QStringLiteral("APROVAR");

// The account is typed in lower case.
class LowerCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts it, so capitals that are typed or pasted turn into
    // lower case instead of being refused: "Maria" becomes "maria".
    State validate(QString& input, int&) const override
    {
        input = input.toLower();
        return Acceptable;
    }
};

// The approval column: a bold green check mark where the user approves.
class CheckMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills the option from the model; made later, it
        // could overwrite the settings below.
        QStyledItemDelegate::initStyleOption(option, index);
        option->font.setBold(true);
        option->font.setPointSize(option->font.pointSize() + 4);
        option->palette.setColor(QPalette::Text, QColor(0, 128, 0));
        // A selected row paints its text with HighlightedText, so that colour is set as well to
        // keep the mark green there.
        option->palette.setColor(QPalette::HighlightedText, QColor(0, 160, 0));
        option->displayAlignment = Qt::AlignCenter;
    }
};

// A file that cannot be opened gives the same empty result as an empty file, and no message is
// shown here.
QByteArray conteudo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void showPicture(QLabel* label, const SignaturePicture& picture)
{
    // A null image means that there is no picture or that its bytes gave none; the label is then
    // emptied so that no earlier picture remains.
    if (picture.image().isNull()) {
        label->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(picture.image());
    // Leaves two pixels free on each side. In a 200x100 label the box is 196x96: a 392x96 picture
    // is scaled to 196x48 with its proportions kept, and a 100x50 one is shown unscaled.
    const QSize box = label->size() - QSize(4, 4);
    label->setPixmap(pixmap.width() > box.width() || pixmap.height() > box.height()
                         ? pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : pixmap);
}

}  // namespace

TFrmPropriedadesUsuario::TFrmPropriedadesUsuario(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmPropriedadesUsuario>())
{
    ui_->setupUi(this);
    usePasswordMask(*ui_->EdSenhaEmail);
    // The file dialog is called through this function member, so both picture buttons use whatever
    // is assigned to it. The callers rely on an empty path meaning that nothing was chosen.
    escolherArquivo = [this](const QString& title, const QString& filters) {
        return QFileDialog::getOpenFileName(this, title, QString(), filters);
    };

    QuUsuario = new db::DataSet(this);
    QuUsuario->sql() =
        QStringList{QStringLiteral("select * from Usuarios"), QStringLiteral("order by US_NOME")};
    QuUsuario->setCachedUpdates(true);
    // This statement carries the cached row to the database, so a column left out of it would be
    // edited on screen and not written. The row is found by OLD_US_REGISTRO, the key as it was
    // fetched.
    QuUsuario->setModifySql(QStringLiteral(
        "update Usuarios set US_REGISTRO = :US_REGISTRO, US_NOME = :US_NOME, US_NOMECOMPLETO = "
        ":US_NOMECOMPLETO,"
        " US_SENHA = :US_SENHA, US_TROCARSENHA = :US_TROCARSENHA, US_DATAEXPIRAR = :US_DATAEXPIRAR,"
        " US_DESATIVADA = :US_DESATIVADA, GU_REGISTRO = :GU_REGISTRO, US_DESCRICAO = :US_DESCRICAO,"
        " US_CONTA = :US_CONTA, US_SENHAEMAIL = :US_SENHAEMAIL, US_ATIVAEMAIL = :US_ATIVAEMAIL,"
        " CECODEMP = :CECODEMP, VE_REGISTRO = :VE_REGISTRO, US_AUTORIZATERC = :US_AUTORIZATERC,"
        " US_CONTAFORNECEDOR = :US_CONTAFORNECEDOR, US_ADMVENDEDOR = :US_ADMVENDEDOR,"
        " US_ALTERANFE = :US_ALTERANFE, US_ASSINATURA = :US_ASSINATURA,"
        " US_ASSINATURA_EMAIL = :US_ASSINATURA_EMAIL where US_REGISTRO = :OLD_US_REGISTRO"));

    QuUsuariosGrupos = new db::DataSet(this);
    // Membership rows are set up from the user's side: US_REGISTRO is the fixed key and `Usuario`
    // the name given for the parameter.
    setUpMembershipRows(*QuUsuariosGrupos, QStringLiteral("US_REGISTRO"), QStringLiteral("Usuario"));

    // EdDataExpirar and EdSenhaEmail have no binder. FormShow() and mostrarSenhaEmail() fill them,
    // and Gravar() converts them back into their columns.
    new db::FieldBinder(QuUsuario, QStringLiteral("US_NOMECOMPLETO"), ui_->EdNomeCompleto);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_DESATIVADA"), ui_->ChBoDesativada);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_TROCARSENHA"), ui_->ChBoTrocarSenha);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_AUTORIZATERC"), ui_->ChBoAutorizaTerc);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_CONTAFORNECEDOR"), ui_->ChBoContaFornecedor);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_ADMVENDEDOR"), ui_->ChBoAdmVendedor);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_ALTERANFE"), ui_->ChBoAlteraNfe);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_CONTA"), ui_->EdConta);
    new db::FieldBinder(QuUsuario, QStringLiteral("US_ATIVAEMAIL"), ui_->ChBoAtivaEmail);
    ui_->EdConta->setValidator(new LowerCaseValidator(ui_->EdConta));

    ui_->LiViGrupos->setIconSize(QSize(19, 19));
    ui_->BtnRemover->setEnabled(false);
    ui_->BtnAplicar->setEnabled(false);

    // textEdited and clicked come from the user's own actions, so filling the boxes in FormShow()
    // does not enable the apply button.
    for (QLineEdit* edit : {ui_->EdNomeCompleto, ui_->EdDescricao, ui_->EdDataExpirar})
        connect(edit, &QLineEdit::textEdited, this, &TFrmPropriedadesUsuario::changed);
    for (QCheckBox* box : {ui_->ChBoDesativada, ui_->ChBoTrocarSenha, ui_->ChBoAutorizaTerc,
                           ui_->ChBoAdmVendedor, ui_->ChBoAlteraNfe})
        connect(box, &QCheckBox::clicked, this, &TFrmPropriedadesUsuario::changed);
    // Notes that the user typed in the box. setText() does not emit textEdited, so showing the
    // stored password leaves the flag alone, and gravarSenhaEmail() writes the column only when
    // the flag is set.
    connect(ui_->EdSenhaEmail, &QLineEdit::textEdited, this, [this] { senhaEmailDigitada_ = true; });
    connect(ui_->LiViGrupos, &QListWidget::itemSelectionChanged, this,
            &TFrmPropriedadesUsuario::LiViGruposClick);
    connect(ui_->BtnAdicionar, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnAdicionarClick);
    connect(ui_->BtnRemover, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnRemoverClick);
    connect(ui_->SbSelecionaLogo, &QToolButton::clicked, this,
            &TFrmPropriedadesUsuario::SbSelecionaLogoClick);
    connect(ui_->SbLimpaLogo, &QToolButton::clicked, this, &TFrmPropriedadesUsuario::SbLimpaLogoClick);
    connect(ui_->SbCarregarAssinaturaEmail, &QToolButton::clicked, this,
            &TFrmPropriedadesUsuario::SbCarregarAssinaturaEmailClick);
    connect(ui_->SbLimparAssinaturaEmail, &QToolButton::clicked, this,
            &TFrmPropriedadesUsuario::SbLimparAssinaturaEmailClick);
    connect(ui_->BtnLocalizar, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnLocalizarClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnGravarClick);
    connect(ui_->BtnAplicar, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnAplicarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmPropriedadesUsuario::BtnCancelarClick);
    connect(ui_->PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving the companies tab stores the user row as "&Aplicar" does.
        const bool leftEmpresas = ui_->PageControl1->widget(lastTab_) == ui_->TsEmpresas;
        // Updated before the save, because a refused expiry date makes Gravar() switch to the
        // general tab, which enters this handler again. By then lastTab_ no longer points to the
        // companies tab, so no second save starts.
        lastTab_ = index;
        if (leftEmpresas && QuUsuario->isOpen() && !QuUsuario->isEmpty())
            BtnAplicarClick();
    });

    setupScopeTabs();
    setupLog();
    EnterMovesFocus::install(*this);
}

TFrmPropriedadesUsuario::~TFrmPropriedadesUsuario() = default;

void TFrmPropriedadesUsuario::setupScopeTabs()
{
    scopes_ = new UserScopes(this);
    // The mark is computed from US_APROVAR: exactly "N" gives an empty cell, while any other
    // value, NULL included, gives the check mark.
    scopes_->niveis().addCalculatedField(kAprovar, [](const db::DataSet& row) -> QVariant {
        return row.value(QStringLiteral("US_APROVAR")).toString() == QLatin1String("N")
                   ? QString()
                   : QString(QChar(0x2714));
    });

    struct Tab {
        ui::TKvDBGrid* grid;
        ui::TKvPanelFerramentas* panel;
        db::DataSet* list;
        QStringList columns;
        QStringList titles;
    };
    // One entry per tab joins a grid, its toolbar and the list that feeds both. columns[i] takes
    // titles[i], so the two lists of an entry need the same length.
    const Tab tabs[] = {
        {ui_->GrVendedores,
         ui_->PfVendedores,
         &scopes_->vendedores(),
         {"VENDEDORCODIGO", "VENDEDORNOME"},
         {"Cod. Vendedor", "Nome"}},
        {ui_->GrEmpresas,
         ui_->PfEmpresas,
         &scopes_->empresas(),
         {"CECODEMP", "EMPRESA"},
         {QString::fromUtf8("Código"), "EMPRESA"}},
        {ui_->GrNivel,
         ui_->PfNivel,
         &scopes_->niveis(),
         {"NV_NIVEL", "NV_DESCRICAO", kAprovar},
         {"NV_NIVEL", "NV_DESCRICAO", ""}},
    };
    for (const Tab& tab : tabs) {
        tab.grid->AutoSave = false;
        db::DataSetModel* model = tab.grid->setDataSet(tab.list, tab.columns);
        for (int i = 0; i < tab.columns.size(); ++i)
            model->setTitle(tab.columns[i], tab.titles[i]);
        tab.grid->setCodGrid(0);
        tab.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        tab.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tab.grid->horizontalHeader()->setStretchLastSection(true);
        tab.panel->setDisposicao(ui::TDisposicao::dpVertical);
        tab.panel->setBotoesVisiveis(ui::bvIncluir | ui::bvExcluir);
        tab.panel->setDelimitacao(ui::peIncluir | ui::peExcluir);
        tab.panel->setDataSource(tab.list);
        tab.panel->setFixedWidth(36);
        tab.panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        tab.grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Widths are set after the loop because the grids have columns only once setDataSet() has
    // given them a model.
    ui_->GrVendedores->setColumnWidth(0, 100);
    ui_->GrEmpresas->setColumnWidth(0, 80);
    ui_->GrNivel->setColumnWidth(0, 80);
    ui_->GrNivel->setColumnWidth(1, 300);
    // Undoes the loop's stretching of the last column for this grid: the description takes the
    // spare width, and the approval mark keeps its 60 pixels.
    ui_->GrNivel->horizontalHeader()->setStretchLastSection(false);
    ui_->GrNivel->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ui_->GrNivel->setColumnWidth(2, 60);
    // The view does not take ownership of a delegate set this way; passing the grid as parent is
    // what gets it deleted.
    ui_->GrNivel->setItemDelegateForColumn(2, new CheckMarkDelegate(ui_->GrNivel));
    ui_->GrNivel->setToolTip(QStringLiteral("duplo click para habilitar ou desabilitar o aprovar"));
    connect(ui_->GrNivel, &QAbstractItemView::doubleClicked, this, &TFrmPropriedadesUsuario::GrNivelDblClick);

    ui_->PfEmpresas->OnBeforeButtonInsert = [this](QAbstractButton*, bool&) {
        if (!scopes_->empresas().isEmpty())
            scopes_->empresas().first();
    };
    // Runs when the toolbar has started the new row, which gets the user's key before the picker
    // opens. The picker is modal, so dropPending() runs after it has closed, whatever its outcome,
    // and no unfinished row stays in the list. The companies and levels handlers follow the same
    // order.
    ui_->PfVendedores->OnAfterButtonInsert = [this](QAbstractButton*) {
        scopes_->vendedores().setValue(QStringLiteral("US_REGISTRO"), CodUsuario);
        TfrmInsVend picker(*scopes_, this);
        abrirPicker(picker);
        UserScopes::dropPending(scopes_->vendedores());
    };
    ui_->PfEmpresas->OnAfterButtonInsert = [this](QAbstractButton*) {
        scopes_->empresas().setValue(QStringLiteral("US_REGISTRO"), CodUsuario);
        TfrmInsEmp picker(*scopes_, this);
        abrirPicker(picker);
        UserScopes::dropPending(scopes_->empresas());
    };
    ui_->PfNivel->OnAfterButtonInsert = [this](QAbstractButton*) {
        scopes_->niveis().setValue(QStringLiteral("US_REGISTRO"), CodUsuario);
        TfrmInsNivel picker(*scopes_, this);
        abrirPicker(picker);
        UserScopes::dropPending(scopes_->niveis());
    };
    // After a single delete, the handler goes on to offer the removal of all the user's sellers.
    ui_->PfVendedores->OnAfterButtonDelete = [this](QAbstractButton*) { VendedoresAfterDelete(); };
    ui_->PfVendedores->installEventFilter(this);
}

void TFrmPropriedadesUsuario::setupLog()
{
    QuLog = new db::DataSet(this);
    QuLog->addCalculatedField(QStringLiteral("DESC_OPERACAO"), [](const db::DataSet& row) -> QVariant {
        return userLogOperation(row.value(QStringLiteral("OPERACAO")).toString());
    });
    // No SQL is set here for QuCampos or QuLog; openUserLogFields() and openUserLog() receive them
    // and open them with the key values wanted.
    QuCampos = new db::DataSet(this);
    QuTabelas = new db::DataSet(this);
    QuTabelas->sql() = QStringList{QStringLiteral("Select T_Registro, T_Descricao From AATabelas"),
                                   QStringLiteral("Order By T_Descricao")};

    // Fixed column lists, so that the grids keep their layout while the
    // queries close and open.
    db::DataSetModel* log = ui_->GrLog->setDataSet(QuLog, {"NOME_TABELA", "DESC_OPERACAO", "DATAHORA"});
    log->setTitle(QStringLiteral("NOME_TABELA"), QStringLiteral("Tabela"));
    log->setTitle(QStringLiteral("DESC_OPERACAO"), QString::fromUtf8("Operação"));
    log->setTitle(QStringLiteral("DATAHORA"), QString::fromUtf8("Data da Operação"));
    db::DataSetModel* campos =
        ui_->GrCampos->setDataSet(QuCampos, {"DESCRICAO", "VALOR_ANTIGO", "VALOR_NOVO"});
    campos->setTitle(QStringLiteral("DESCRICAO"), QStringLiteral("Campo"));
    campos->setTitle(QStringLiteral("VALOR_ANTIGO"), QStringLiteral("Valor Antigo"));
    campos->setTitle(QStringLiteral("VALOR_NOVO"), QStringLiteral("Valor Novo"));
    for (ui::TKvDBGrid* grid : {ui_->GrLog, ui_->GrCampos}) {
        grid->AutoSave = false;
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    ui_->CbTabela->setMinimumWidth(220);
    ui_->EdDataInicial->setFixedWidth(100);
    ui_->EdDataFinal->setFixedWidth(100);
    ui_->GrLog->setColumnWidth(0, 220);
    ui_->GrLog->setColumnWidth(1, 120);
    ui_->GrCampos->setColumnWidth(0, 200);
    ui_->GrCampos->setColumnWidth(1, 180);
    // Keeps the lower grid in step with the log: when the current entry changes, its record and
    // table codes reopen QuCampos. An empty or closed log closes it, so fields of an earlier entry
    // do not stay on screen.
    connect(QuLog, &db::DataSet::scrolled, this, [this] {
        db::runFromUi([this] {
            if (QuLog->isOpen() && !QuLog->isEmpty())
                openUserLogFields(*QuCampos, QuLog->value(QStringLiteral("TB_REGISTRO")).toInt(),
                                  QuLog->value(QStringLiteral("CODTABELA")).toInt());
            else
                QuCampos->close();
        });
    });
}

void TFrmPropriedadesUsuario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window sends a spontaneous show event; reloading for that would lose
    // what was typed.
    if (!event->spontaneous()) {
        db::runFromUi([this] { FormShow(); });
        // Must follow FormShow(), because it changes the user row and does so only when that row
        // is in edit mode.
        FormActivate();
    }
}

bool TFrmPropriedadesUsuario::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the sellers' toolbar itself goes to the first seller.
    if (watched == ui_->PfVendedores && event->type() == QEvent::MouseButtonPress &&
        scopes_->vendedores().isOpen() && !scopes_->vendedores().isEmpty() &&
        !scopes_->vendedores().isEditing())
        scopes_->vendedores().first();
    // The press is passed on rather than consumed, so the toolbar still handles it. A list being
    // edited is skipped above, since moving would leave the row in progress.
    return QDialog::eventFilter(watched, event);
}

void TFrmPropriedadesUsuario::FormShow()
{
    ui_->PageControl1->setCurrentWidget(ui_->TsGeral);
    QuUsuario->close();
    QuUsuario->open();
    // Without a matching user the row is not edited and the scope lists are not opened. The
    // isEditing() test further down then skips the pictures as well.
    if (QuUsuario->locate(QStringLiteral("US_REGISTRO"), CodUsuario)) {
        QuUsuario->edit();
        ui_->EdNomeCompleto->setFocus();
        ui_->LbNome->setText(QuUsuario->value(QStringLiteral("US_NOME")).toString());
        // Filled by hand because this box has no binder; Gravar() puts the text back into the row.
        ui_->EdDataExpirar->setText(QuUsuario->value(QStringLiteral("US_DATAEXPIRAR")).toString());
        setWindowTitle(QStringLiteral("Propriedadades de ") +
                       QuUsuario->value(QStringLiteral("US_NOME")).toString());
        scopes_->open(CodUsuario);
    }
    CarregarGrupos();
    ui_->BtnAplicar->setEnabled(false);
    if (QuUsuario->isEditing()) {
        assinatura_ =
            SignaturePicture::fromBytes(QuUsuario->value(QStringLiteral("US_ASSINATURA")).toByteArray());
        assinaturaEmail_ = SignaturePicture::fromBytes(
            QuUsuario->value(QStringLiteral("US_ASSINATURA_EMAIL")).toByteArray());
        mostrarAssinaturas();
    }
    // Outside the test above because it copes with a missing row: the box is emptied and the typed
    // flag is reset.
    mostrarSenhaEmail();

    QuTabelas->close();
    QuTabelas->open();
    ui_->CbTabela->clear();
    // The blank first entry carries 0, the same table value that the opening call to openUserLog()
    // passes, so leaving it selected searches without naming a table.
    ui_->CbTabela->addItem(QString(), 0);
    for (QuTabelas->first(); !QuTabelas->eof(); QuTabelas->next())
        ui_->CbTabela->addItem(QuTabelas->value(QStringLiteral("T_DESCRICAO")).toString(),
                               QuTabelas->value(QStringLiteral("T_REGISTRO")));
    openUserLog(*QuLog, {CodUsuario, 0, {}, {}});
    // The tab handler compares with this index on the next change, so it has to match the page now
    // shown.
    lastTab_ = ui_->PageControl1->currentIndex();
}

void TFrmPropriedadesUsuario::FormActivate()
{
    db::runFromUi([this] {
        // Replaces a NULL or blank US_ATIVAEMAIL with "N", leaving an existing value as it is.
        // setValue() needs edit mode, hence the first test; the pickers' callers run this again
        // after closing them.
        if (QuUsuario->isEditing() &&
            QuUsuario->value(QStringLiteral("US_ATIVAEMAIL")).toString().trimmed().isEmpty())
            QuUsuario->setValue(QStringLiteral("US_ATIVAEMAIL"), QStringLiteral("N"));
    });
}

void TFrmPropriedadesUsuario::mostrarAssinaturas()
{
    showPicture(ui_->ImAssinatura, assinatura_);
    showPicture(ui_->ImAssinaturaEmail, assinaturaEmail_);
}

void TFrmPropriedadesUsuario::changed()
{
    ui_->BtnAplicar->setEnabled(true);
}

// ---- groups ----

void TFrmPropriedadesUsuario::CarregarGrupos()
{
    ui_->LiViGrupos->clear();
    db::DataSet quGrupoUsuario;
    quGrupoUsuario.sql() = QStringList{
        QStringLiteral("select ug.*, u.*, g.* from usuariosgrupos ug"),
        QStringLiteral("join usuarios u on (u.US_REGISTRO = ug.US_REGISTRO)"),
        QStringLiteral("join GrupoUsuarios g on (g.GU_REGISTRO = ug.GU_REGISTRO)"),
        QStringLiteral("where ug.us_registro = :Usuario"), QStringLiteral("order by g.GU_PRIORIDADE")};
    // The groups come in order of GU_PRIORIDADE. Each item's key is GU_REGISTRO as text, which
    // Gravar() later collects as the list of groups to store.
    quGrupoUsuario.setParam(QStringLiteral("Usuario"), CodUsuario);
    quGrupoUsuario.open();
    for (quGrupoUsuario.first(); !quGrupoUsuario.eof(); quGrupoUsuario.next())
        ui_->LiViGrupos->addItem(
            TFrmSelObjetos::makeItem({quGrupoUsuario.value(QStringLiteral("GU_NOME")).toString(),
                                      quGrupoUsuario.value(QStringLiteral("GU_REGISTRO")).toString(), 0}));
}

int TFrmPropriedadesUsuario::addGroups(const QList<ObjectItem>& picked)
{
    // Groups always show the group icon, whatever the picker gave.
    QList<ObjectItem> asGroups;
    for (const ObjectItem& item : picked)
        asGroups.append({item.caption, item.key, 0});
    // A group already listed is not added again and is not counted, so picking only known groups
    // returns 0 and leaves the apply button as it was.
    const int added = TFrmSelObjetos::appendMissing(*ui_->LiViGrupos, asGroups);
    if (added > 0)
        changed();
    return added;
}

QList<ObjectItem> TFrmPropriedadesUsuario::groups() const
{
    return TFrmSelObjetos::itemsOf(*ui_->LiViGrupos);
}

void TFrmPropriedadesUsuario::LiViGruposClick()
{
    ui_->BtnRemover->setEnabled(!ui_->LiViGrupos->selectedItems().isEmpty());
}

void TFrmPropriedadesUsuario::BtnAdicionarClick()
{
    TFrmSelObjetos picker(this);
    picker.SelecionarGrupos = true;
    if (db::runFromUi([&] { picker.Executar(); }) && picker.Confirmado)
        addGroups(picker.Selecionados());
    // Runs whether or not the picker was confirmed; it has no effect once US_ATIVAEMAIL holds a
    // value.
    FormActivate();
}

void TFrmPropriedadesUsuario::BtnRemoverClick()
{
    const QList<QListWidgetItem*> selected = ui_->LiViGrupos->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting the item removes it from the widget too. The membership itself changes when the
    // form is saved with the remaining keys.
    delete selected.first();
    changed();
    if (ui_->LiViGrupos->count() == 0)
        ui_->BtnRemover->setEnabled(false);
}

// ---- pictures ----

void TFrmPropriedadesUsuario::SbSelecionaLogoClick()
{
    const QString path = escolherArquivo(
        QStringLiteral("Selecionar logotipo"),
        QStringLiteral(
            "Todos (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf);;Imagem JPEG (*.jpg;*.jpeg);;Bitmaps (*.bmp);;"
            "Icones (*.ico);;Metafiles (*.emf;*.wmf)"));
    // An empty path means that the choice was cancelled, and the present signature stays.
    if (path.isEmpty())
        return;
    // The choice is kept in assinatura_ and not in the user row; gravarAssinatura() copies it
    // there when OK is pressed. A picture over the limit is cleared, which leaves the preview
    // empty.
    assinatura_ = SignaturePicture::fromBytes(conteudo(path));
    if (!assinatura_.isEmpty() && !assinatura_.fitsLimit()) {
        MessageService::error(userManagerCaption(),
                              QString::fromUtf8("O tamanho da Assinatura é maior que 50Kb."));
        assinatura_.clear();
    }
    mostrarAssinaturas();
}

void TFrmPropriedadesUsuario::SbLimpaLogoClick()
{
    // The column is untouched here. On OK, gravarAssinatura() finds the empty picture and sets the
    // column to NULL.
    assinatura_.clear();
    mostrarAssinaturas();
}

void TFrmPropriedadesUsuario::SbCarregarAssinaturaEmailClick()
{
    const QString path = escolherArquivo(QStringLiteral("Selecionar Banner"),
                                         QStringLiteral("Todos (*.jpg;*.jpeg);;Imagem JPEG (*.jpg;*.jpeg)"));
    if (path.isEmpty())
        return;
    // Read into a local first, unlike the signature above, so a refused file leaves the present
    // e-mail picture and its preview unchanged.
    const SignaturePicture picture = SignaturePicture::fromBytes(conteudo(path));
    if (!picture.fitsLimit()) {
        MessageService::error(userManagerCaption(),
                              QString::fromUtf8("O tamanho da imagem deve ser menor ou igual a 50Kb."));
        return;
    }
    // An empty file, or one that cannot be turned into a JPEG, ends the action without a message.
    if (picture.isEmpty() || !picture.convertsToJpeg())
        return;
    // This picture goes straight into the user row and is then read back from it, so the preview
    // shows what the row holds. It needs the row in edit mode, and cancelling the row also drops
    // it.
    db::runFromUi([&] {
        QuUsuario->setValue(QStringLiteral("US_ASSINATURA_EMAIL"), picture.bytes());
        assinaturaEmail_ = SignaturePicture::fromBytes(
            QuUsuario->value(QStringLiteral("US_ASSINATURA_EMAIL")).toByteArray());
    });
    mostrarAssinaturas();
}

void TFrmPropriedadesUsuario::SbLimparAssinaturaEmailClick()
{
    // A default QVariant stores NULL, not an empty byte array.
    db::runFromUi([this] { QuUsuario->setValue(QStringLiteral("US_ASSINATURA_EMAIL"), QVariant()); });
    assinaturaEmail_.clear();
    mostrarAssinaturas();
}

// ---- log ----

void TFrmPropriedadesUsuario::BtnLocalizarClick()
{
    const auto data = [](const QLineEdit* edit, bool* invalid) {
        const QString text = edit->text();
        // The slashes are removed before the blank test, so a date box holding nothing but its
        // separators gives a null date, meaning no limit on that side.
        if (QString(text).remove(QLatin1Char('/')).trimmed().isEmpty())
            return QDate();
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        // The flag is set but not cleared here, so a bad first date is still known after the
        // second is read. Day 31 of February is one such date.
        if (!date.isValid())
            *invalid = true;
        return date;
    };
    bool invalid = false;
    UserLogFilter filter;
    filter.usuario = CodUsuario;
    filter.tabela = ui_->CbTabela->currentData().toInt();
    filter.dataInicial = data(ui_->EdDataInicial, &invalid);
    filter.dataFinal = data(ui_->EdDataFinal, &invalid);
    if (invalid) {
        MessageService::error(applicationTitle(), QString::fromUtf8("Data inválida."));
        return;
    }
    WaitCursor wait;
    db::runFromUi([&] { openUserLog(*QuLog, filter); });
}

// ---- scopes ----

void TFrmPropriedadesUsuario::abrirPicker(QDialog& picker)
{
    ModalRunner::exec(picker);
    // The picker's result is not used; the row's e-mail flag is just given its default again if it
    // is still blank.
    FormActivate();
}

void TFrmPropriedadesUsuario::VendedoresAfterDelete()
{
    // "No" is the default button, so pressing Enter by habit does not delete the list.
    if (MessageService::question(userManagerCaption(), QStringLiteral("Deseja excluir todos os vendedores?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::No) != MessageButton::Yes)
        return;
    try {
        // This deletion is committed at once and does not wait for OK or Apply, so cancelling the
        // form later does not bring the sellers back.
        db::UnitOfWork work;
        scopes_->excluirTodosVendedores(work);
        work.commit();
        // Reached only after the commit; a database error leaves the user on the sellers tab with
        // the message.
        ui_->PageControl1->setCurrentWidget(ui_->TsGeral);
    } catch (const db::DatabaseError&) {
        MessageService::error(userManagerCaption(),
                              QString::fromUtf8("Não foi possível excluir todos os registros no momento."));
    }
}

void TFrmPropriedadesUsuario::GrNivelDblClick()
{
    db::runFromUi([this] { scopes_->toggleAprovar(); });
}

// ---- saving ----

QString TFrmPropriedadesUsuario::dataExpirar() const
{
    const QString text = ui_->EdDataExpirar->text();
    // A box with nothing but slashes and blanks is stored as an empty string. Other text is
    // returned as typed, separators included.
    return QString(text).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : text;
}

void TFrmPropriedadesUsuario::gravarSenhaEmail()
{
    // An untouched password is not encoded again, so the column keeps its stored text. Encoding
    // here and decoding in mostrarSenhaEmail() must use the same key, or the box would show
    // something else after saving.
    if (senhaEmailDigitada_)
        QuUsuario->setValue(QStringLiteral("US_SENHAEMAIL"),
                            CodificarSenha(ui_->EdSenhaEmail->text().trimmed(), Secrets::scramblingKey()));
}

void TFrmPropriedadesUsuario::gravarAssinatura(SignaturePicture& picture, const QString& column,
                                               const QString& message)
{
    // An empty picture is a valid state and clears the column, which is how the clear buttons take
    // effect on saving.
    if (picture.isEmpty()) {
        QuUsuario->setValue(column, QVariant());
        return;
    }
    if (!picture.fitsLimit()) {
        // The picture is left out; the rest is saved.
        MessageService::error(userManagerCaption(), message);
        return;
    }
    const QByteArray stored = picture.storedBytes();
    QuUsuario->setValue(column, stored);
    // `picture` is the form's own member passed by reference. Replacing it with the stored form
    // makes the preview and a later save start from the bytes the row now holds.
    picture = SignaturePicture::fromBytes(stored);
}

void TFrmPropriedadesUsuario::restoreEdit()
{
    // Posting takes the row out of edit mode, and the form's direct setValue() calls need it back.
    // Does nothing when no row is loaded or the row is already being edited.
    if (QuUsuario->isOpen() && !QuUsuario->isEditing() && !QuUsuario->isEmpty())
        db::runFromUi([this] { QuUsuario->edit(); });
}

bool TFrmPropriedadesUsuario::Gravar(bool fromOk)
{
    // With no user loaded there is nothing to save, and returning true lets OK close the form.
    if (!QuUsuario->isOpen() || QuUsuario->isEmpty())
        return true;
    // Tested before the row is changed. The general tab is brought forward first because the focus
    // goes to a box on that page.
    if (checkExpiry(ui_->EdDataExpirar->text()) == ExpiryText::Invalid) {
        MessageService::error(userManagerCaption(), invalidExpiryMessage(ui_->EdDataExpirar->text()));
        ui_->PageControl1->setCurrentWidget(ui_->TsGeral);
        ui_->EdDataExpirar->setFocus();
        return false;
    }
    QStringList grupos;
    for (const ObjectItem& group : groups())
        grupos << group.key;
    try {
        // Covers the case where an earlier post left the row out of edit mode, since the
        // setValue() calls below depend on it.
        if (!QuUsuario->isEditing())
            QuUsuario->edit();
        QuUsuario->setValue(QStringLiteral("US_DATAEXPIRAR"), dataExpirar());
        gravarSenhaEmail();
        if (fromOk) {
            gravarAssinatura(assinatura_, QStringLiteral("US_ASSINATURA"),
                             QString::fromUtf8("O tamanho da Assinatura é maior que 50Kb."));
            gravarAssinatura(assinaturaEmail_, QStringLiteral("US_ASSINATURA_EMAIL"),
                             QString::fromUtf8("O tamanho da Assinatura do email é maior que 50Kb."));
        }
        // With cached updates on, post() moves the edits into the data set's cache; the database
        // write belongs to saveUser() inside the unit of work.
        QuUsuario->post();
        db::UnitOfWork work;
        // Apply passes a null scope pointer, so pending changes to sellers, companies and levels
        // stay cached until OK saves them or Cancel drops them.
        saveUser(work, *QuUsuario, fromOk ? scopes_ : nullptr, *QuUsuariosGrupos, CodUsuario, grupos);
        work.commit();
        return true;
    } catch (const std::exception& e) {
        // Nothing reached the database: the typed data stays in the form to
        // be corrected and saved again. An abort has told the user already.
        restoreEdit();
        if (!dynamic_cast<const db::Abort*>(&e))
            MessageService::error(
                userManagerCaption(),
                fromOk ? QString::fromUtf8("Não foi possível Gravar este registro no momento.")
                       : QString::fromUtf8("Não foi possível alterar este usuário no momento."));
        return false;
    }
}

void TFrmPropriedadesUsuario::BtnGravarClick()
{
    if (Gravar(true))
        accept();
}

void TFrmPropriedadesUsuario::BtnAplicarClick()
{
    if (!Gravar(false))
        return;
    ui_->BtnAplicar->setEnabled(false);
    // The save has posted the row, so it goes back into edit mode for further typing. The password
    // box is then reloaded from the row, which also resets its typed flag.
    restoreEdit();
    mostrarSenhaEmail();
}

void TFrmPropriedadesUsuario::mostrarSenhaEmail()
{
    // The stored password, behind the box's mask.
    const QString guardada = QuUsuario->isOpen() && !QuUsuario->isEmpty()
                                 ? QuUsuario->value(QStringLiteral("US_SENHAEMAIL")).toString().trimmed()
                                 : QString();
    // An empty stored value is shown as an empty box and is not passed to the decoder.
    ui_->EdSenhaEmail->setText(guardada.isEmpty() ? QString()
                                                  : DecodificarSenha(guardada, Secrets::scramblingKey()));
    // From here on, only new typing marks the password for saving.
    senhaEmailDigitada_ = false;
}

void TFrmPropriedadesUsuario::BtnCancelarClick()
{
    // The open edit is cancelled first, then the rows already posted to the cache, then those of
    // the scope lists. Groups need no undo, since the next showing reads them again.
    if (QuUsuario->isEditing())
        QuUsuario->cancel();
    QuUsuario->cancelUpdates();
    scopes_->cancelUpdates();
    reject();
}

}  // namespace kv::users
