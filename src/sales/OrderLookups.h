#pragma once

#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::sales {

// The registries the order header refers to, found by the codes users type.
// Every typed value is bound; the companies are the current company or the
// company whose register it uses. A code longer than its column finds
// nothing.

struct ClienteDoPedido {
    int cfcodigo = 0;
    QString reduzido, razao, estado, comprador, proximidade;
    QString documento;  // CL_CNPJ of a company (CL_TIPO '1'), CL_CPF of a person ('2'), else empty
    int trRegistro = 0, veRegistro = 0, foRegistro = 0, cgRegistro = 0, cfRegistro = 0;
};
// A reduced code padded to 5 digits ("12" is "00012"); blank stays blank.
QString reduzidoCliente(const QString& typed);
std::optional<ClienteDoPedido> clientePorReduzido(const QString& reduzido, const QString& empresaClientes);
std::optional<ClienteDoPedido> clientePorChave(int cfcodigo, const QString& empresaClientes);

struct VendedorDoPedido {
    int registro = 0;
    int codigo = 0;
    QString nome;
    Decimal comissao;
    QString mascara;  // MASCARACOMISSAO, "NONO" when blank
};
// A seller of the company by its code (a code that is no number finds none).
std::optional<VendedorDoPedido> vendedorPorCodigo(const QString& codigo, const QString& empresa);
std::optional<VendedorDoPedido> vendedorPorChave(int veRegistro);
// Whether the logged-in user may see the seller's commission rate: the user
// is linked to that seller in USUARIOS_VEND.
bool usuarioVeComissao(int veRegistro, int usuario);

struct OperacaoDoPedido {
    int registro = 0;
    QString codigo, descricao;
    bool integraEntrada = false;   // OD_INTEGRA and OD_INTEGRANANOTA both 'S'
    int divisaoEstoque = 1;        // DV_REGISTRO, 1 when none
    int tipoMovimentoEstoque = 0;  // EMT_REGISTRO
};
// An operation code padded to 4 digits.
QString codigoOperacao(const QString& typed);
std::optional<OperacaoDoPedido> operacaoPorCodigo(const QString& codigo, const QString& empresa);
std::optional<OperacaoDoPedido> operacaoPorChave(int odRegistro, const QString& empresa);

// A carrier's name by its code.
std::optional<QString> transportadora(const QString& codigo);
// A carrier's code by its key.
QString codigoTransportadora(int trRegistro);

struct FormaPagamentoDoPedido {
    int registro = 0;
    QString codigo, descricao;
};
std::optional<FormaPagamentoDoPedido> formaPagamentoPorCodigo(const QString& codigo);
std::optional<FormaPagamentoDoPedido> formaPagamentoPorChave(int foRegistro);

struct EnderecoDoPedido {
    int registro = 0;
    QString codigo, descricao;  // "street, number"
    QString endereco, numero, complemento, bairro, cidade, estado, cep, telefone;
};
// A delivery (billing) address of the client by its code, padded to 6.
std::optional<EnderecoDoPedido> enderecoEntrega(int cfcodigo, const QString& codigo);
std::optional<EnderecoDoPedido> enderecoCobranca(int cfcodigo, const QString& codigo);
std::optional<EnderecoDoPedido> enderecoEntregaPorChave(int cgRegistro);
std::optional<EnderecoDoPedido> enderecoCobrancaPorChave(int cfRegistro);

// A contact's name of the client (the buyer chosen in the contact search).
QString nomeContato(int cfcodigo, int ccRegistro);

// Whether a stored document of the company (any type, any suffix) has the
// number.
bool pedidoJaExiste(const QString& empresa, int numero);

// The distinct assembly (or dismantling) technicians of every stored
// document that begin with `inicio`, in order; none for a blank start.
QStringList tecnicos(bool montagem, const QString& inicio);

}  // namespace kv::sales
