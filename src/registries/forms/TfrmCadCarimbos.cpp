/*
 * Maintains stamp records on the shared registry form, with the page laid out by a generated Ui
 * class. The constructor binds the page to one dataset, and pesquisar gives the base class the key
 * of the stamp found.
 */
#include "registries/forms/TfrmCadCarimbos.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TfrmCadCarimbos.h"

#include <QTabWidget>

namespace kv::registries {

TfrmCadCarimbos::TfrmCadCarimbos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadCarimbos"), parent),
      ui_(std::make_unique<Ui::TfrmCadCarimbosPagina>())
{
    ui_->setupUi(TaShPadrao);
    // setupUi names a page that has no name yet after the designer form, so the name is set after
    // it.
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Carimbos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Carimbos"));
    ui_->DBEdCodigo->setReadOnly(true);

    QuCarimbos = criarQuCarimbos(this);
    new db::FieldBinder(QuCarimbos, QStringLiteral("CR_REGISTRO"), ui_->DBEdCodigo);
    new db::FieldBinder(QuCarimbos, QStringLiteral("CR_TITULO"), ui_->DBEdTitulo);
    QLineEdit* linhas[] = {ui_->DBEdLinha1, ui_->DBEdLinha2, ui_->DBEdLinha3, ui_->DBEdLinha4,
                           ui_->DBEdLinha5};
    // The array order decides the column: linhas[0] goes to CR_LINHA1 and linhas[4] to CR_LINHA5.
    for (int i = 0; i < 5; ++i)
        new db::FieldBinder(QuCarimbos, QStringLiteral("CR_LINHA%1").arg(i + 1), linhas[i]);

    setDireitosProprios(true);
    setMensagemGravarUnica(true);
    setPrimeiroCampo(ui_->DBEdTitulo);
    setDataSet(QuCarimbos);
    abrirVazio();
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header just
// declares that class.
TfrmCadCarimbos::~TfrmCadCarimbos() = default;

QVariant TfrmCadCarimbos::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaCarimbo(QString(), codigo, registro);
    // The key is the record number in registro, not the code.
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
