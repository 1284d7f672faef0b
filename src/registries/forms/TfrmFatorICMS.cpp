/*
 * Builds a two-field page in code for the ICMS rates and their price factors, and leaves the rest
 * of the registry behaviour to the base form. The constructor creates the edits first, then the
 * data set, then the binders that join them, and opens the form empty once the data set is handed
 * over. Only the search is overridden.
 */
#include "registries/forms/TfrmFatorICMS.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/CodeTableQueries.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"

#include <QDoubleValidator>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::registries {

TfrmFatorICMS::TfrmFatorICMS(QWidget* parent) : TKvRegistryForm(QStringLiteral("frmFatorICMS"), parent)
{
    setWindowTitle(QStringLiteral("Fator ICMS"));
    PaCoPadrao->setTabText(0, QStringLiteral("Fator ICMS"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdAliquota = new QLineEdit(TaShPadrao);
    DBEdAliquota->setObjectName(QStringLiteral("DBEdAliquota"));
    DBEdFator = new QLineEdit(TaShPadrao);
    DBEdFator->setObjectName(QStringLiteral("DBEdFator"));
    layout->addRow(QStringLiteral("Aliquota ICMS"), DBEdAliquota);
    layout->addRow(QString::fromUtf8("Fator de Calculo do Preço do Produto"), DBEdFator);

    QuFatorICMS = criarQuFatorICMS(this);
    new db::FieldBinder(QuFatorICMS, QStringLiteral("FI_ALQ"), DBEdAliquota);
    new db::FieldBinder(QuFatorICMS, QStringLiteral("FI_FATOR"), DBEdFator);
    setDireitosProprios(true);
    setMensagemGravarUnica(true);
    setPrimeiroCampo(DBEdAliquota);
    setDataSet(QuFatorICMS);
    abrirVazio();
}

QVariant TfrmFatorICMS::pesquisar()
{
    // The search result is turned into an integer key by chaveInteira() before it goes back to the
    // base form.
    return ui::RegistryRecord::chaveInteira(PesquisaFatorICMS());
}

}  // namespace kv::registries
