/*
 * Ties a set of radio buttons to one field of a data set, in both directions. A button's id is its
 * index in itens_, which leads from a click to the value to store and from a stored value to its
 * button. A click emits escolhido even when the row is not being edited and nothing is written.
 * The data set's signals run mostrar, which sets the buttons from the field.
 */
#include "stock/forms/GrupoOpcoesCampo.h"

#include "db/DataSet.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kv::stock {

GrupoOpcoesCampo::GrupoOpcoesCampo(const QString& titulo, const Itens& itens, int colunas, db::DataSet* dataSet,
                                   const QString& campo, QWidget* parent)
    : QGroupBox(titulo, parent), itens_(itens), dataSet_(dataSet), campo_(campo), grupo_(new QButtonGroup(this))
{
    auto* g = new QGridLayout(this);
    for (int i = 0; i < itens_.size(); ++i) {
        auto* b = new QRadioButton(itens_[i].first, this);
        b->setObjectName(campo_ + QLatin1Char('_') + itens_[i].second);
        grupo_->addButton(b, i);
        // Items fill row by row: with two columns, item 3 lands on row 1, column 1. colunas must
        // not be zero.
        g->addWidget(b, i / colunas, i % colunas);
    }
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int i) {
        if (dataSet_->isEditing())
            dataSet_->setValue(campo_, itens_[i].second);
        emit escolhido(itens_[i].second);
    });
    connect(dataSet_, &db::DataSet::dataChanged, this, &GrupoOpcoesCampo::mostrar);
    connect(dataSet_, &db::DataSet::scrolled, this, &GrupoOpcoesCampo::mostrar);
    connect(dataSet_, &db::DataSet::stateChanged, this, &GrupoOpcoesCampo::mostrar);
}

QString GrupoOpcoesCampo::valor() const
{
    const int i = grupo_->checkedId();
    return i < 0 ? QString() : itens_[i].second;
}

QRadioButton* GrupoOpcoesCampo::botao(const QString& valor) const
{
    for (int i = 0; i < itens_.size(); ++i)
        if (itens_[i].second == valor)
            return qobject_cast<QRadioButton*>(grupo_->button(i));
    return nullptr;
}

void GrupoOpcoesCampo::mostrar()
{
    const QString v = dataSet_->isOpen() && !dataSet_->isEmpty() ? dataSet_->value(campo_).toString() : QString();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // clearing. A value that matches no item then leaves none checked, and valor() returns an
    // empty string.
    grupo_->setExclusive(false);
    for (QAbstractButton* b : grupo_->buttons())
        b->setChecked(false);
    grupo_->setExclusive(true);
    // setChecked does not emit idClicked, so showing the field never writes it back.
    if (QRadioButton* b = botao(v))
        b->setChecked(true);
}

}  // namespace kv::stock
