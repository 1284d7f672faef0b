#pragma once

#include <QString>
#include <optional>

namespace kv::finance_collection {

// The client and company of a title whose file goes by e-mail.
struct ClienteTituloEmail {
    int cfcodigo = 0;
    QString cecodemp;
};
// PegarDadosClienteTitulo: nothing when the title does not exist.
std::optional<ClienteTituloEmail> PegarDadosClienteTitulo(int tiRegistro);

// The data lines of a collection message, from the title of its first file.
struct DadosDocumentoEmail {
    QString Emitente;  // EM_RAZAO of the title's company
    QString Cliente;   // CL_RAZAO
    QString Cnpj;      // 99.999.999/9999-99 (CL_TIPO "1"), 999.999.999-99 ("2"), else empty
};
DadosDocumentoEmail CarregarDadosDocumento(int tiRegistro);

// The client's document as a message and the collection report show it.
QString DocumentoCliente(const QString& clTipo, const QString& cnpj, const QString& cpf);

}  // namespace kv::finance_collection
