/*
 * Keeps a pair of radio buttons in step with one column of a data set. The data set's signals lead
 * to mostrar, which ticks the buttons from the current row; a click leads to escrever, which
 * writes the column or, outside editing, puts the former ticks back.
 */
#include "registries/forms/YesNoRadios.h"

#include "db/DataSet.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kv::registries {

YesNoRadios::YesNoRadios(db::DataSet* dataSet, const QString& coluna, QRadioButton* sim, QRadioButton* nao)
    : QObject(sim), dataSet_(dataSet), coluna_(coluna), sim_(sim), nao_(nao)
{
    // Exclusive as a pair, and both may be unticked for a row with no value.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(sim);
    grupo->addButton(nao);
    // clicked, unlike toggled, is not emitted by setChecked, so mostrar never causes a write.
    connect(sim, &QRadioButton::clicked, this, [this] { escrever(true); });
    connect(nao, &QRadioButton::clicked, this, [this] { escrever(false); });
    connect(dataSet, &db::DataSet::scrolled, this, &YesNoRadios::mostrar);
    connect(dataSet, &db::DataSet::stateChanged, this, &YesNoRadios::mostrar);
    connect(dataSet, &db::DataSet::dataChanged, this, &YesNoRadios::mostrar);
    mostrar();
}

void YesNoRadios::mostrar()
{
    if (mostrando_ || !sim_ || !nao_)
        return;
    mostrando_ = true;
    // A row being inserted counts even while the data set is otherwise empty.
    const bool temLinha = dataSet_ && dataSet_->isOpen() && (dataSet_->isEditing() || !dataSet_->isEmpty());
    const QString valor = temLinha ? dataSet_->value(coluna_).toString().trimmed() : QString();
    auto* grupo = sim_->group();
    // An exclusive group refuses to untick its checked button, so a blank value could not clear
    // the pair without this.
    grupo->setExclusive(false);
    sim_->setChecked(valor == QLatin1String("S"));
    nao_->setChecked(valor == QLatin1String("N"));
    grupo->setExclusive(true);
    mostrando_ = false;
}

void YesNoRadios::escrever(bool sim)
{
    if (!dataSet_ || !dataSet_->isEditing()) {
        mostrar();  // a browsed row is changed only through Editar
        return;
    }
    dataSet_->setValue(coluna_, sim ? QStringLiteral("S") : QStringLiteral("N"));
}

}  // namespace kv::registries
