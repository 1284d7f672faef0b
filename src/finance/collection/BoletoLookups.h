#pragma once

#include <QString>
#include <optional>

namespace kv::finance_collection {

// The look-ups of the boleto issue form's edits.
struct ContaBoleto {
    int CT_REGISTRO = 0;
    QString CT_AGENCIA, CT_AGENCIADIG, CT_CONTA, CT_DIG, BC_DESCRICAO, CT_CARTEIRA;
    int BC_CODIGO = 0;
    // "agency digit / account digit bank-name", as shown beside the edit.
    QString texto() const;
};
std::optional<ContaBoleto> ContaPorCodigo(const QString& ctCodigo);

struct ClienteBoleto {
    int CFCODIGO = 0;
    QString CL_FANTASIA;
};
// The client of a reduced code (zero-filled to 5) in the client-registry company.
std::optional<ClienteBoleto> ClientePorReduzido(const QString& reduzido);

// The client by its key, with its reduced code.
struct ClienteChave {
    int CFCODIGO = 0;
    QString CL_REDUZIDO, CL_FANTASIA;
};
std::optional<ClienteChave> ClientePorChave(int cfcodigo);

struct TipoBoleto {
    int TP_REGISTRO = 0;
    QString TP_DESCRICAO;
};
// The title type of a company by its code (zero-filled to 4).
std::optional<TipoBoleto> TipoPorCodigo(const QString& empresa, const QString& codigo);
// The description of a title type by its key; empty when there is none.
QString DescricaoTipo(int tpRegistro);

}  // namespace kv::finance_collection
