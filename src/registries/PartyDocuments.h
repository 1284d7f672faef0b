#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace kv::registries {

// The one stored form of a CNPJ or CPF, by which clients and suppliers are
// matched however the document was typed or imported: letters and digits
// only (letters in upper case); a 15-character text loses its first character
// (a 15-position field's leading zero), a 13-character one gets "0" in front
// and a 12-character one "00". Any other length stays as it is.
QString normalizarDocumento(const QString& documento);

// Whether a document's raw text is a CPF (a private person): fewer than 12
// characters once reduced to letters and digits.
bool documentoDePessoa(const QString& documento);

// The five-character reduced code of a party from its document: a CPF's
// characters 4-6 and 10-11; a CNPJ's 6-8 and 13-14 of its normalised
// (14-digit) form, so its check digits whatever length it came in.
QString reduzidoDoDocumento(const QString& documento);

// The parties of one registry company by their normalised documents, read
// once from a table (CLIENTES, FORNECEDORES) and kept up to date by the
// caller as it adds rows, so a run that writes many rows matches each one
// against everything stored before and during the run.
class IndiceDocumentos {
public:
    // `prefixo` is the table's column prefix ("CL", "FO"). Throws
    // db::DatabaseError.
    IndiceDocumentos(QSqlDatabase db, const QString& tabela, const QString& prefixo, const QString& empresa);

    // The key of the party whose CNPJ, else whose CPF, normalises to the same
    // text; 0 when there is none. A blank document matches nothing.
    int procurar(const QString& documento) const;
    int procurarCnpj(const QString& documento) const;
    int procurarCpf(const QString& documento) const;

    void registrarCnpj(const QString& documento, int chave);
    void registrarCpf(const QString& documento, int chave);

private:
    QHash<QString, int> cnpj_;
    QHash<QString, int> cpf_;
};

}  // namespace kv::registries
