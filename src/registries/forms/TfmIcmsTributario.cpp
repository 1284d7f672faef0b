/*
 * Maintains the ICMSTRIB rows in one window, where a grid and a group of bound fields share the
 * data set QuIcmsTrib. The toolbar starts inserts, edits, deletes and searches, and its hooks fill
 * in, veto or replace the panel's own action. Each state change of the data set passes through
 * DaSoPadraoStateChange, which sets rights and enables the widgets. Changes are held in the data
 * set until applyUpdates() sends them, so saving posts first and then applies, while cancelling
 * drops both the open edit and the pending updates.
 */
#include "registries/forms/TfmIcmsTributario.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"
#include "registries/CodeTableQueries.h"
#include "registries/IcmsRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "registries/forms/OwnRights.h"
#include "registries/forms/SaveButtons.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

TfmIcmsTributario::TfmIcmsTributario(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // This name is also the key under which DaSoPadraoStateChange looks up the user's rights, so
    // renaming the object changes which rights apply.
    setObjectName(QStringLiteral("fmIcmsTributario"));
    // The window deletes itself on close, so it has to be created with new, and callers must not
    // keep using the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Icms Tributario"));
    QuIcmsTrib = criarQuIcmsTrib(this);

    auto* layout = new QVBoxLayout(this);
    PaFerramentas = new ui::TKvPanelFerramentas(this);
    PaFerramentas->setObjectName(QStringLiteral("PaFerramentas"));
    PaFerramentas->setDisposicao(ui::TDisposicao::dpHorizontal);
    PaFerramentas->setBotoesVisiveis(ui::bvIncluir | ui::bvEditar | ui::bvExcluir | ui::bvLocalizar);
    PaFerramentas->setDataSource(QuIcmsTrib);
    layout->addWidget(PaFerramentas);

    DBGrid = new QTableView(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    auto* modelo = new db::DataSetModel(QuIcmsTrib, DBGrid);
    modelo->setColumns({QStringLiteral("RTC_CODIGO"), QStringLiteral("RTC_ORIGINAL"),
                        QStringLiteral("RTC_DESCRICAO"), QStringLiteral("RTC_TIPO"),
                        QStringLiteral("SUBSTITUICAO")});
    modelo->setTitle(QStringLiteral("RTC_CODIGO"), QString::fromUtf8("Código"));
    modelo->setTitle(QStringLiteral("RTC_ORIGINAL"), QStringLiteral("Rtc. Original"));
    modelo->setTitle(QStringLiteral("RTC_DESCRICAO"), QString::fromUtf8("Descrição"));
    modelo->setTitle(QStringLiteral("RTC_TIPO"), QStringLiteral("Tipo"));
    modelo->setTitle(QStringLiteral("SUBSTITUICAO"), QStringLiteral("Subs"));
    DBGrid->setModel(modelo);
    // Has to follow setModel(), which gives the view a new selection model; one bound earlier
    // would no longer be the one in use.
    modelo->bindSelection(DBGrid->selectionModel());
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid, 1);

    GbEdicao = new QGroupBox(this);
    GbEdicao->setObjectName(QStringLiteral("GbEdicao"));
    auto* form = new QFormLayout(GbEdicao);
    DBEdCodigo = new QLineEdit(GbEdicao);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    DBEdCodigo->setMaxLength(3);
    DBCoBoOriginal = new QComboBox(GbEdicao);
    DBCoBoOriginal->setObjectName(QStringLiteral("DBCoBoOriginal"));
    DBCoBoOriginal->setEditable(true);
    DBEdDescricao = new QLineEdit(GbEdicao);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(250);
    DBEdTipo = new QLineEdit(GbEdicao);
    DBEdTipo->setObjectName(QStringLiteral("DBEdTipo"));
    DBEdTipo->setMaxLength(1);
    DBChSubstituicao = new QCheckBox(QStringLiteral("Substituição?"), GbEdicao);
    DBChSubstituicao->setObjectName(QStringLiteral("DBChSubstituicao"));
    form->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    form->addRow(QStringLiteral("Rtc. Original"), DBCoBoOriginal);
    form->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    form->addRow(QStringLiteral("Tipo"), DBEdTipo);
    form->addRow(QString(), DBChSubstituicao);
    layout->addWidget(GbEdicao);

    const SaveButtons botoes = adicionarBotoesGravar(this, layout);
    BtnGravar = botoes.gravar;
    BtnCancelar = botoes.cancelar;
    BtnSair = botoes.sair;

    new db::FieldBinder(QuIcmsTrib, QStringLiteral("RTC_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuIcmsTrib, QStringLiteral("RTC_ORIGINAL"), DBCoBoOriginal);
    new db::FieldBinder(QuIcmsTrib, QStringLiteral("RTC_DESCRICAO"), DBEdDescricao);
    new db::FieldBinder(QuIcmsTrib, QStringLiteral("RTC_TIPO"), DBEdTipo);
    new db::FieldBinder(QuIcmsTrib, QStringLiteral("SUBSTITUICAO"), DBChSubstituicao);

    // RTC_REGISTRO has no field on the form, so the new row gets its key here, from the next
    // number for the table. SUBSTITUICAO starts as "N" so that a row saved without touching the
    // check box still holds a value.
    PaFerramentas->OnAfterButtonInsert = [this](QAbstractButton*) {
        db::runFromUi([this] {
            QuIcmsTrib->setValue(QStringLiteral("RTC_REGISTRO"),
                                 ProximoCodigo(QStringLiteral("IcmsTrib"), QStringLiteral("Rtc_Registro")));
            QuIcmsTrib->setValue(QStringLiteral("SUBSTITUICAO"), QStringLiteral("N"));
        });
    };
    // Setting continuar to false stops the panel from going on with the button's action, here when
    // there is no row to edit.
    PaFerramentas->OnBeforeButtonEdit = [this](QAbstractButton*, bool& continuar) {
        if (QuIcmsTrib->isEmpty()) {
            MessageService::error(QStringLiteral("KvMarlo"),
                                  QString::fromUtf8("Não há registros para editar."));
            continuar = false;
        }
    };
    PaFerramentas->OnBeforeButtonDelete = [this](QAbstractButton*, bool& continuar) {
        continuar = podeExcluir();
    };
    // The panel has already removed the row from the data set, and this sends the removal to the
    // database. If that fails, cancelUpdates() drops the pending removal so that the grid does not
    // hide a row that still exists.
    PaFerramentas->OnAfterButtonDelete = [this](QAbstractButton*) {
        try {
            QuIcmsTrib->applyUpdates();
        } catch (const std::exception&) {
            QuIcmsTrib->cancelUpdates();
            MessageService::error(legenda(),
                                  QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        }
    };
    PaFerramentas->OnBeforeButtonLocate = [this](QAbstractButton*, bool& continuar) {
        // The panel's own search is always suppressed; the code table search below supplies the
        // key, and the data set moves to that record.
        continuar = false;
        const int chave = ui::RegistryRecord::chaveInteira(PesquisaSituacaoTributariaICMS());
        db::runFromUi([&] { QuIcmsTrib->locate(QStringLiteral("RTC_REGISTRO"), chave); });
    };
    connect(QuIcmsTrib, &db::DataSet::stateChanged, this, &TfmIcmsTributario::DaSoPadraoStateChange);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmIcmsTributario::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmIcmsTributario::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);

    db::runFromUi([this] {
        QuIcmsTrib->open();
        carregarOriginais();
    });
    // Called directly so that the rights and buttons are set at the start even if opening failed
    // or raised no state change.
    DaSoPadraoStateChange();
    resize(720, 520);
}

// Closing in the destructor body matters: the child widgets are deleted only later, by the base
// class, so a state change raised by the close still finds the panel and buttons alive.
TfmIcmsTributario::~TfmIcmsTributario()
{
    QuIcmsTrib->close();
}

QString TfmIcmsTributario::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

// Rights given here replace the lookup by form name for the rest of the window's life, since
// direitosFixos_ is never reset.
void TfmIcmsTributario::setDireitos(const users::Rights& direitos)
{
    direitosFixos_ = true;
    direitos_ = direitos;
    DaSoPadraoStateChange();
}

// Rights are read again on each state change unless they were fixed. While a row is being edited,
// the fields, Gravar and Cancelar are enabled and Sair is not; in browsing it is the other way
// round. Entering an edit puts the cursor in the code field.
void TfmIcmsTributario::DaSoPadraoStateChange()
{
    if (!direitosFixos_)
        direitos_ = direitosDoForm(objectName());
    ui::TPermissao p;
    if (direitos_.Incluir)
        p |= ui::peIncluir;
    if (direitos_.Editar)
        p |= ui::peEditar;
    if (direitos_.Excluir)
        p |= ui::peExcluir;
    if (direitos_.Localizar)
        p |= ui::peLocalizar;
    PaFerramentas->setDelimitacao(p);
    const bool editando = QuIcmsTrib->isEditing();
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnSair->setEnabled(!editando);
    GbEdicao->setEnabled(editando);
    if (editando)
        DBEdCodigo->setFocus();
}

// Offers the distinct RTC_ORIGINAL values already in the table, leaving out blank ones. The field
// stays editable, so a value not yet listed can be typed.
void TfmIcmsTributario::carregarOriginais()
{
    // Refilling the list is no edit of the row.
    const QSignalBlocker bloqueio(DBCoBoOriginal);
    // Kept aside because clearing and refilling the list can change the edit text, which is put
    // back at the end.
    const QString atual = DBCoBoOriginal->currentText();
    DBCoBoOriginal->clear();
    QSqlQuery q = executarComValores(QStringLiteral("Select distinct rtc_original From ICMSTRIB"));
    while (db::nextRow(q))
        if (!q.value(0).toString().trimmed().isEmpty())
            DBCoBoOriginal->addItem(q.value(0).toString().trimmed());
    DBCoBoOriginal->setEditText(atual);
}

// Answers false, and so vetoes the delete, on a closed or empty data set, when a table still uses
// the situation, and also when the check itself fails, since every path but the unused one ends at
// the last return.
bool TfmIcmsTributario::podeExcluir()
{
    if (!QuIcmsTrib->isOpen() || QuIcmsTrib->isEmpty())
        return false;
    try {
        const QString codigo = QuIcmsTrib->value(QStringLiteral("RTC_CODIGO")).toString().trimmed();
        // Use is looked up by RTC_CODIGO, not by the key RTC_REGISTRO; an empty table name means
        // that no use was found.
        if (IcmsRules::tabelaQueUsaSituacao(codigo).isEmpty())
            return true;
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento por "
                                                "motivo de Integridade Relacional."));
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    return false;
}

// The order counts: post() ends the row edit, applyUpdates() sends it to the database, and only
// then can the query in carregarOriginais() see a newly typed original value. A failure in one
// step skips the ones after it.
void TfmIcmsTributario::BtnGravarClick()
{
    if (!QuIcmsTrib->isEditing())
        return;
    db::runFromUi([this] {
        QuIcmsTrib->post();
        QuIcmsTrib->applyUpdates();
        carregarOriginais();
    });
}

// cancel() ends only the edit of the current row; cancelUpdates() then discards changes already
// posted but not yet applied.
void TfmIcmsTributario::BtnCancelarClick()
{
    db::runFromUi([this] {
        if (QuIcmsTrib->isEditing())
            QuIcmsTrib->cancel();
        QuIcmsTrib->cancelUpdates();
    });
}

}  // namespace kv::registries
