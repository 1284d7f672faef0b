#pragma once

#include "common/EmailComposition.h"

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv {

// The title behind a document file to send: the issuer, the client and its
// document, the title's register and duplicate number. The first text is
// left empty.
struct TDadosDocumento {
    QString Vazio;
    QString Emitente;
    QString Cliente;
    QString Documento;
    QString Titulo;
    QString Duplicata;
};

struct TDadosCliente {
    QString Cliente;
    QString Empresa;
};

// The issuing company of the data set's current row (its whole cecodemp).
EmpresaDadosEmail PegarDadosEmpresaEmailRegistro(const db::DataSet& dataSet);

// The title register a document file name tells: characters 2 to 7 of an
// invoice ("F..."), else the first six, as an integer. Throws
// ConversionError when they are no number.
int RegistroDoArquivo(const QString& nomeArquivo);

// The data of the title whose register the first file of the row's
// nomearquivo (names separated by ";") tells; all empty without such title.
void CarregarDadosDocumento(const db::DataSet& origem, TDadosDocumento& dados);

// The number a title's document goes by: the duplicate number as stored, or
// for a boleto (tipo "B") the duplicate number when it is an integer, else
// the register, either with zeros to 13 digits. Empty without such title.
QString NumeroDocumentoTitulo(const QString& registro, const QString& tipo);

// The client code and company of the title with that register (empty texts
// when there is none).
TDadosCliente PegarDadosClienteTitulo(const QString& titulo);

// Digits laid into a pattern whose '9's take them from the left; a pattern
// position without digit left stays blank ("12345678" into
// 99.999.999/9999-99 gives "12.345.678/    -  ").
QString DigitosNoPadrao(const QString& digitos, const QString& padrao);

}  // namespace kv
