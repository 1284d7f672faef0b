#pragma once

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class QButtonGroup;
class QRadioButton;

namespace kv::db {
class DataSet;
}

namespace kv::stock {

// A framed group of radio buttons over a one-letter field: each item shows
// its caption and stores its value; choosing one writes the field, and the
// field's value chooses the item whenever the row or its values change.
class GrupoOpcoesCampo : public QGroupBox {
    Q_OBJECT
public:
    using Itens = QList<QPair<QString, QString>>;  // caption, stored value

    GrupoOpcoesCampo(const QString& titulo, const Itens& itens, int colunas, db::DataSet* dataSet,
                     const QString& campo, QWidget* parent = nullptr);

    QString valor() const;
    QRadioButton* botao(const QString& valor) const;

signals:
    void escolhido(const QString& valor);

private:
    void mostrar();

    Itens itens_;
    db::DataSet* dataSet_;
    QString campo_;
    QButtonGroup* grupo_;
};

}  // namespace kv::stock
