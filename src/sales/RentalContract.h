#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace kv::sales {

// The equipment-rental contract of one order, filled into a rich-text
// template kept in the program's folder: one template per number of order
// items ("ContratoLocacaoEquipamento.003" for three), its markers "{[NAME]}"
// replaced by the order's, the company's and the client's data, the result
// written to "temp.rtf" in the same folder.

// The template's file name for an order of `itens` items.
QString modeloContrato(int itens);

// A CNPJ grouped as 00.000.000/0000-00; a 15-character value drops its first
// character first.
QString cnpjAgrupado(const QString& cnpj);

// The one-line address: the street, then ", " number, " - " complement,
// " - " district, " - " city and "/" state, each only when not blank.
QString montarEndereco(const QString& rua, const QString& numero, const QString& complemento,
                       const QString& bairro, const QString& cidade, const QString& estado);

struct ContratoLocacao {
    int itens = 0;  // item rows read: the template's number
    // The markers with their values, in the order they are replaced.
    QList<QPair<QString, QString>> marcadores;
};

// The marker values of the order `numero` of `empresa` (an unknown order
// gives empty values and 0 items). Ten item slots: the first ten items
// with a code fill them, the product's current sale price is the unit value
// and the quantity is taken whole.
ContratoLocacao valoresDoContrato(int numero, const QString& empresa);

// Fills the order's template from `pasta` and writes `pasta`/temp.rtf;
// answers its path, or nothing when there is no template for the order's
// number of items.
QString gerarContrato(const QString& pasta, int numero, const QString& empresa);

}  // namespace kv::sales
