/*
 * Maintains the menu catalogue one entry at a time. quMenus_ holds the single row being edited,
 * and its state decides which buttons and fields are enabled; catalogoMenus_ is the caller's full
 * list, used to propose the next code and to search. AbrirMenu reloads both and is the way back to
 * a settled form after a save, a deletion or a search. Saving and deleting each run in their own
 * UnitOfWork, and nothing typed survives cancelling or closing.
 */
#include "users/forms/TfrmMenus.h"

#include "ui_TfrmMenus.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "users/Captions.h"
#include "users/MenuCodeRules.h"
#include "users/MenuEntrySave.h"
#include "users/forms/EnterMovesFocus.h"

#include <QEvent>
#include <QIntValidator>
#include <QValidator>

#include <exception>

namespace kv::users {

namespace {

// Whatever is typed goes in upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and accepts it, so nothing is blocked: "abc" simply becomes
    // "ABC".
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

// The catalogue is held by reference and must outlive the dialog; the row's data set is a child of
// the dialog.
TfrmMenus::TfrmMenus(db::DataSet& catalogoMenus, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmMenus>()), catalogoMenus_(catalogoMenus),
      quMenus_(new db::DataSet(this))
{
    ui_->setupUi(this);

    prepareMenuEntry(*quMenus_);
    // Set before a row can be appended, since this hook supplies the proposed code and the
    // defaults.
    quMenus_->onNewRecord = [this](db::DataSet& ds) { QuMenusNewRecord(ds); };

    // The position in this list is the level index: 0 is EdNivel1 and 5 is EdNivel6. levelField,
    // the event filter and EdNivelExit rely on that order.
    niveis_ = {ui_->EdNivel1, ui_->EdNivel2, ui_->EdNivel3, ui_->EdNivel4, ui_->EdNivel5, ui_->EdNivel6};
    for (int i = 0; i < niveis_.size(); ++i) {
        new db::FieldBinder(quMenus_, MenuCodeRules::levelField(i), niveis_[i]);
        niveis_[i]->installEventFilter(this);
        entradas_ << niveis_[i];
    }
    for (QLineEdit* upper : {ui_->EdSistema, ui_->EdNome, ui_->EdBotao, ui_->EdNomeForm})
        upper->setValidator(new UpperCaseValidator(upper));
    ui_->EdTipo->setValidator(new QIntValidator(ui_->EdTipo));
    new db::FieldBinder(quMenus_, QStringLiteral("ME_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_SISTEMA"), ui_->EdSistema);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_TIPO"), ui_->EdTipo);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_NOME"), ui_->EdNome);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_BOTAO"), ui_->EdBotao);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_NOME_FORM"), ui_->EdNomeForm);
    new db::FieldBinder(quMenus_, QStringLiteral("ME_DISPONIVEL"), ui_->CkDisponivel);
    entradas_ << ui_->EdDescricao << ui_->EdSistema << ui_->EdTipo << ui_->EdNome << ui_->EdBotao
              << ui_->EdNomeForm << ui_->CkDisponivel;

    EnterMovesFocus::install(*this);
    connect(quMenus_, &db::DataSet::stateChanged, this, &TfrmMenus::atualizarEstado);
    connect(ui_->BtnIncluir, &QPushButton::clicked, this, &TfrmMenus::BtnIncluirClick);
    connect(ui_->BtnEditar, &QPushButton::clicked, this, &TfrmMenus::BtnEditarClick);
    connect(ui_->BtnExcluir, &QPushButton::clicked, this, &TfrmMenus::BtnExcluirClick);
    connect(ui_->BtnLocalizar, &QPushButton::clicked, this, &TfrmMenus::BtnLocalizarClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TfrmMenus::BtnGravarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TfrmMenus::BtnCancelarClick);
    connect(ui_->BtnSair, &QPushButton::clicked, this, &TfrmMenus::BtnSairClick);

    AbrirMenu(QStringLiteral("0"));
    // Sets the starting state outright instead of relying on the opening above to have signalled a
    // change.
    atualizarEstado();
}

TfrmMenus::~TfrmMenus() = default;

int TfrmMenus::Executar()
{
    return ModalRunner::exec(*this);
}

// Loads the entry with this key; "0" is what the form passes when no entry is chosen, and text
// that is not a number becomes 0 as well. The catalogue is closed and reopened so that it shows
// what was just saved or deleted.
void TfrmMenus::AbrirMenu(const QString& registro)
{
    novo_ = false;
    quMenus_->close();
    quMenus_->sql() =
        QStringList{QStringLiteral("select * from menus"), QStringLiteral("where ME_REGISTRO = :Data1")};
    quMenus_->setParam(QStringLiteral("Data1"), registro.trimmed().toInt());
    quMenus_->open();
    catalogoMenus_.close();
    catalogoMenus_.open();
}

// Runs inside append(), before the user sees the row. It takes the system and the next code from
// the latest catalogue row; an empty catalogue gives 001 followed by five levels of 000. The
// missing-code case is only flagged here, and the button handlers warn once the append is over.
void TfrmMenus::QuMenusNewRecord(db::DataSet& ds)
{
    novo_ = true;
    semProximoCodigo_ = false;
    // An empty catalogue starts at the first item.
    MenuLevels niveis{QStringLiteral("001"), QStringLiteral("000"), QStringLiteral("000"),
                      QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("000")};
    // Remembered so that a catalogue found closed is closed again at the end.
    const bool aberto = catalogoMenus_.isOpen();
    catalogoMenus_.open();
    if (const int ultimo = MenuCodeRules::latestRow(catalogoMenus_); ultimo > 0) {
        catalogoMenus_.setRecNo(ultimo);
        ds.setValue(QStringLiteral("ME_SISTEMA"), catalogoMenus_.value(QStringLiteral("ME_SISTEMA")));
        const MenuCodeRules::NextCode proximo =
            MenuCodeRules::nextCode(MenuCodeRules::levelsOf(catalogoMenus_));
        // Taken even when no next code is available, so the six fields are filled in either case.
        niveis = proximo.levels;
        semProximoCodigo_ = !proximo.available;
    }
    if (!aberto)
        catalogoMenus_.close();
    for (int i = 0; i < 6; ++i)
        ds.setValue(MenuCodeRules::levelField(i), niveis[i]);
    ds.setValue(QStringLiteral("ME_DISPONIVEL"), QStringLiteral("S"));
}

void TfrmMenus::atualizarEstado()
{
    const bool editando = quMenus_->isEditing();
    for (QWidget* w : {static_cast<QWidget*>(ui_->BtnIncluir), static_cast<QWidget*>(ui_->BtnEditar),
                       static_cast<QWidget*>(ui_->BtnExcluir), static_cast<QWidget*>(ui_->BtnLocalizar),
                       static_cast<QWidget*>(ui_->BtnSair)})
        w->setEnabled(!editando);
    ui_->BtnGravar->setEnabled(editando);
    ui_->BtnCancelar->setEnabled(editando);
    for (QWidget* w : entradas_)
        w->setEnabled(editando);
}

// Call it once the row is in edit state: until atualizarEstado has enabled the field, setFocus()
// has no effect on it.
void TfrmMenus::mostrarCadastro(QWidget* foco)
{
    ui_->PageControl->setCurrentWidget(ui_->TabCadastro);
    foco->setFocus();
}

void TfrmMenus::BtnIncluirClick()
{
    if (!db::runFromUi([this] { quMenus_->append(); }))
        return;
    mostrarCadastro(ui_->EdNivel1);
    // Readable only now, because the new-record hook set it during append().
    if (semProximoCodigo_)
        MessageService::warning(users::userManagerCaption(), MenuCodeRules::noNextCodeMessage());
}

void TfrmMenus::BtnEditarClick()
{
    // An empty form appends instead, which proposes a code as "&Incluir" does.
    novo_ = false;
    // Both flags are cleared before edit(), because an append made in its place runs the hook,
    // which may set them again.
    semProximoCodigo_ = false;
    if (!db::runFromUi([this] { quMenus_->edit(); }))
        return;
    mostrarCadastro(ui_->EdNivel1);
    if (semProximoCodigo_)
        MessageService::warning(users::userManagerCaption(), MenuCodeRules::noNextCodeMessage());
}

void TfrmMenus::BtnGravarClick()
{
    if (!quMenus_->isEditing())
        return;
    // Copied because AbrirMenu resets novo_ before the last test below needs it.
    const bool novo = novo_;
    try {
        db::UnitOfWork work;
        saveMenuEntry(work, *quMenus_);
        work.commit();
    } catch (const std::exception&) {
        // Rolled back; the row keeps what was typed and can be corrected.
        db::runFromUi([this] {
            // Saving may already have ended the edit state; reopening it keeps the fields enabled
            // for a correction.
            if (!quMenus_->isEditing() && !quMenus_->isEmpty())
                quMenus_->edit();
        });
        MessageService::error(users::userManagerCaption(),
                              novo ? QString::fromUtf8("Não foi possível Gravar este registro no momento.")
                                   : QString::fromUtf8("Não foi possível alterar este registro no momento."));
        return;
    }
    if (!db::runFromUi([this] { AbrirMenu(QStringLiteral("0")); }))
        return;
    // After a new entry the form goes straight on to the next one. AbrirMenu has reloaded the
    // catalogue by then, so the proposed code takes the entry just saved into account.
    if (novo)
        BtnIncluirClick();
}

void TfrmMenus::BtnExcluirClick()
{
    // The slot can be called without the button, so it repeats the conditions: a loaded row that
    // is not being edited.
    if (!quMenus_->isOpen() || quMenus_->isEmpty() || quMenus_->isEditing())
        return;
    if (MessageService::question(users::userManagerCaption(),
                                 QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    try {
        db::UnitOfWork work;
        deleteMenuEntry(work, *quMenus_);
        work.commit();
    } catch (const std::exception&) {
        // Withdraws the deletion from the data set as well, so the form does not go on as if the
        // row were gone.
        quMenus_->cancelUpdates();
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    db::runFromUi([this] { AbrirMenu(QStringLiteral("0")); });
}

void TfrmMenus::BtnLocalizarClick()
{
    // The search rewrites the statement of the query it lists; the shared
    // catalogue gets its own statement back before it is reopened.
    const QStringList sqlCatalogo = catalogoMenus_.sql();
    ui::TSearchQuery pesquisa;
    pesquisa.Query = &catalogoMenus_;
    pesquisa.Tabela = QStringLiteral("Menus");
    pesquisa.CampoChave = QStringLiteral("ME_REGISTRO");
    pesquisa.CampoRegistro = QStringLiteral("ME_REGISTRO");
    pesquisa.Titulo = QStringLiteral("Pesquisa de Menus");
    QString chave;
    // Separate from the block below, so a failing search still gets the catalogue's statement
    // restored; chave then stays empty and the form opens on no entry.
    db::runFromUi([&] { chave = pesquisa.Executar(); });
    db::runFromUi([&] {
        catalogoMenus_.close();
        catalogoMenus_.sql() = sqlCatalogo;
        // Also reopens the catalogue, which must have its own statement back by this point.
        AbrirMenu(chave.isEmpty() ? QStringLiteral("0") : chave);
    });
}

void TfrmMenus::BtnCancelarClick()
{
    // The edit is ended first, then the changes still held by the data set are dropped.
    quMenus_->cancel();
    quMenus_->cancelUpdates();
    novo_ = false;
}

void TfrmMenus::BtnSairClick()
{
    close();
}

// Brings a level field to its normal form when it is left. It does nothing for an index outside
// the list or while no row is being edited.
void TfrmMenus::EdNivelExit(int nivel)
{
    if (nivel < 0 || nivel >= niveis_.size() || !quMenus_->isEditing())
        return;
    const QString nivelNormal = MenuCodeRules::normalizeLevel(nivel, niveis_[nivel]->text());
    db::runFromUi([&] {
        // Writes only on a real difference, so passing through a field does not alter the row.
        // Null is tested apart because it could read as the same text.
        if (quMenus_->field(MenuCodeRules::levelField(nivel)).asString() != nivelNormal ||
            quMenus_->field(MenuCodeRules::levelField(nivel)).isNull())
            quMenus_->setValue(MenuCodeRules::levelField(nivel), nivelNormal);
    });
    // Needed even when the field was not written: the typed text may differ from the stored value
    // and still normalise to it.
    niveis_[nivel]->setText(nivelNormal);
}

bool TfrmMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Other watched objects give -1 and are ignored. The filter runs before the line edit
        // handles the event, which is then passed on so that its own focus handling still happens.
        const int nivel = niveis_.indexOf(qobject_cast<QLineEdit*>(watched));
        if (nivel >= 0)
            EdNivelExit(nivel);
    }
    return QDialog::eventFilter(watched, event);
}

// Closing the window, Esc and "Sair" all end here, as QDialog turns a close into reject() and that
// into done().
void TfrmMenus::done(int result)
{
    // Closing while a row is being typed drops it.
    quMenus_->cancel();
    quMenus_->cancelUpdates();
    QDialog::done(result);
}

}  // namespace kv::users
