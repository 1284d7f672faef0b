#pragma once

#include "platform/ParadoxTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The numbered table layouts of the fiscal base whose structure changed
// over the tax-bookkeeping module's versions, and the conversion that brings
// a table on disk to its layout without losing its rows.
namespace kv {

// The layouts in use.
enum LayoutFiscal {
    LayoutSaldosF1 = 3,        // "Saldos F1", the monthly ICMS closings
    LayoutLegislacaoGia = 4,   // "Tabela de Legislação da GIA"
};

// One field of a layout.
struct CampoLayoutFiscal {
    int ordem = 0;  // 1..n
    QString nome;
    paradox::FieldType tipo = paradox::FieldType::Alpha;
    int tamanho = 0;  // text fields; 0 otherwise
    bool obrigatorio = false;
};

// The fields of a layout in their order; empty for a layout not in use.
QList<CampoLayoutFiscal> LayoutTabelasFiscais(int layout);
// The same as the field definitions a table is created with.
QList<paradox::FieldDef> CamposDoLayout(int layout);
// The index field lists of a table built from the layout, the primary first.
QStringList IndicesDoLayout(int layout);
// The description the layout's conversions and index rebuilds carry.
QString DescricaoDoLayout(int layout);

// True when pasta/tabela.db is missing, or when a field of the layout is
// missing from it or has another size. Field types are not compared: a
// table whose names and sizes match stays as it is. The header alone is read.
bool PrecisaConverterLayout(const QString& pasta, const QString& tabela, int layout);

// Creates pasta/tabela.db empty in the layout (deleting a file of that name
// and its indexes first) and builds the given indexes.
void CriarTabelaLayout(const QString& pasta, const QString& tabela, const QString& descricao, int layout,
                       const QStringList& indices);

// Whether the converted table holds the old one's rows: for the closings
// every old row is found again by company and month; for the GIA table the
// counts agree. Two empty tables pass; a missing new table fails.
bool ConferirLayoutConvertido(const QString& pastaNova, const QString& tabelaNova, const QString& pastaAntiga,
                              int layout, const QString& tabelaAntiga);

// Moves pasta/tabela.Db aside as tabela + "yymmddhhmmss" of now + ".Db".
void RenomearBackupLayout(const QString& pasta, const QString& tabela);

// Converts the company's table of the year folder ano (under the fiscal
// folder) to its layout: a missing one is created empty; the rows go into a
// table built beside ("tmp" + name) from a work copy ("K" + name), each
// getting a new number, and it takes the table's place only when the check
// passes. A work copy left by a conversion cut short is moved aside dated
// first. The closings' name carries the two-digit year of the working month.
// False, the table as it was, when the conversion could not finish.
bool ConverterArquivoSaldosF1(const QString& empresa, const QString& ano);
bool ConverterArquivoLegislacaoGia(const QString& empresa, const QString& ano);

// The converter of a layout on a table given by folder and name.
bool ConverterTabelaLayout(int layout, const QString& pasta, const QString& tabela);

}  // namespace kv
