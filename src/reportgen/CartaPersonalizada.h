#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>

namespace kv::reportgen {

// Personalised letters: a rich-text template's {Grupo.Campo} placeholders
// filled with the data of the company and of each client or supplier of a
// range of reduced codes.
enum class DestinatarioDaCarta { Cliente, Fornecedor };

// The merge query, its range bound as :CLIENTEI and :CLIENTEF: each party
// joined with its own company, among the logged-in user's companies only;
// clients of status "A" only, suppliers of every status.
QString consultaDaCarta(DestinatarioDaCarta d);
// Its rows on the main connection, read-only, column names upper-cased.
QList<QVariantMap> partesDaCarta(DestinatarioDaCarta d, const QString& inicial, const QString& final);

// The placeholders and their values for one row, in the order they are
// filled. The issue date is `emissao`, typed as `dataDigitada`.
QList<std::pair<QString, QString>> valoresDaCarta(const QVariantMap& linha, DestinatarioDaCarta d,
                                                  const QDate& emissao, const QString& dataDigitada);

// One letter per row, the template filled for each, in one document with
// a page break before each letter after the first. Its rich text.
QByteArray cartasMescladas(const QByteArray& modelo, const QList<QVariantMap>& linhas, DestinatarioDaCarta d,
                           const QDate& emissao, const QString& dataDigitada);

// The letters folder: "Diretorio RTF" of section "Opcoes" of KvFolha.Ini in
// the INI folder, as written there (file names are appended to it as they
// are); empty when not set.
QString pastaDasCartas();
// Every *.rtf file of the folder, hidden, read-only and archive ones too, as
// the folder + its name, in name order.
QStringList modelosDaPasta(const QString& pasta);
// Where the merged letter is kept for its preview: "temp.rtf" in the user's
// data folder.
QString arquivoDaCartaMesclada();

// The company's EM_RAZAO; nullopt when no company has that code.
std::optional<QString> razaoDaEmpresaDaCarta(const QString& codigo);
// The client's CL_RAZAO or the supplier's FO_RAZAO of that reduced code;
// nullopt when none of the user's companies has it. The code goes in as a
// value.
std::optional<QString> razaoDaParteDaCarta(DestinatarioDaCarta d, const QString& reduzido);

}  // namespace kv::reportgen
