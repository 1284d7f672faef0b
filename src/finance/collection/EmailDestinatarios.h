#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance_collection {

// The registers the e-mail recipients picker lists addresses from, by the
// program that runs: 1 the main module, 2 the payroll module, 3 any other.
int TipoProgramaEmail(const QString& nomePrograma);
QStringList RegistrosEmail(int tipoPrograma);
// The register chosen first when the picker opens.
QString RegistroInicialEmail(int tipoPrograma);

struct EnderecoEmail {
    QString nome;
    QString email;
};

// The named addresses of one register, ordered by name, none without an
// address. Kind 3 reads the local company table `Empresa` of the data folder;
// the others the main database, across all companies. Database errors reach
// the caller.
QList<EnderecoEmail> LerEnderecosEmail(int tipoPrograma, const QString& registro);

// "name" padded to 35 characters (a longer name as it is) + "  |" + address.
QString LinhaEmail(const EnderecoEmail& endereco);
// The addresses of the chosen lines (the text after each line's first "|"),
// joined with ";".
QString JuntarDestinatarios(const QStringList& linhas);

}  // namespace kv::finance_collection
