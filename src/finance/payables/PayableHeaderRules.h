#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::finance::payables {

// The small rules of the payable title's header fields, free of the
// database and of widgets.
namespace PayableHeaderRules {

// The instalment field "999/999": the number in characters 1-3 and the
// count in characters 5-7, each 1 when it is no number.
struct Parcela {
    int parcela = 1;
    int total = 1;
    bool operator==(const Parcela&) const = default;
};
Parcela lerParcela(const QString& texto);
// "002/005".
QString mostrarParcela(int parcela, int total);

// A code typed into a field that takes numbers: its value, or nothing when
// the text is not a whole number (the field then gives its own message).
std::optional<qint64> numero(const QString& texto);

// The bar-code line on leaving its edit: a line that is not blank and
// shorter than 47 characters is filled with "0" on the right up to 47.
QString completarCodigoBarras(const QString& linha);
inline constexpr int tamanhoCodigoBarras = 47;
inline constexpr int limiteCodigoBarras = 48;

// The document number on leaving its edit, when the configuration pads
// documents: a whole number zero-padded to six digits; anything else as
// typed.
QString completarDocumento(const QString& documento);

// What the payment kind of the title's type does to the supplier bank
// account ("Conta Cedente") and whether it asks for the tax data.
struct ReacaoTipo {
    bool contaCedenteHabilitada = false;
    bool limparContaCedente = false;     // kind 1: the edit and its caption emptied
    bool apagarContaCedente = false;     // other kinds: FB_REGISTRO made null
    int dialogoTributos = 0;             // 4, 5, 6 or 9: the tax-data dialog's kind; else 0
};
ReacaoTipo reacaoAoTipo(const QString& tipoPagamento);

// The three-line caption of a supplier bank account: bank, agency and
// account; the holder; "CNPJ: " or "CPF: " and the holder's number (CNPJ
// when the trimmed number is longer than 11 characters).
struct ContaFornecedor {
    QString banco, agencia, agenciaDigito, conta, contaDigito, nome, documento;
};
QString legendaContaCedente(const ContaFornecedor& conta);

// The settled value on leaving the settlement date: the title's value when
// a date was typed and nothing is settled yet; otherwise unchanged.
Decimal valorBaixadoAoSair(const QString& dataDigitada, const Decimal& valorBaixado, const Decimal& valorTitulo);

// Why a title may not be edited, or empty when it may: one settled through
// an advance balance never; a settled one not when the configuration
// forbids changing settled titles.
struct EstadoTitulo {
    bool baixado = false;         // TI_BAIXADO 'S'
    bool utilizacao = false;      // FLG_UTILIZACAO 'S'
    int registroPaiSaldo = 0;     // TI_REGISTROPAISALDO
};
QString recusaEditar(const EstadoTitulo& titulo, bool alteraTituloBaixado);
// Why the settle button refuses, or empty.
QString recusaBaixar(const EstadoTitulo& titulo);
bool baixadoPorUtilizacao(const EstadoTitulo& titulo);
// The settlement form's mode for the title: 3 (view and cancel) when it is
// settled, else 1.
int modoBaixa(const EstadoTitulo& titulo);

// The panels of the tax-data dialog for a payment kind.
struct PaineisTributos {
    QString legendaCodigo;  // "Código do Pagamento" for kind 5, else "Código da Receita"
    bool codigo = false, competencia = false, referencia = false, apuracao = false, dividaAtiva = false,
         notificacao = false;
};
PaineisTributos paineisTributos(int tipoPagamento);
// The competence field takes digits and backspace only.
bool aceitaNaCompetencia(QChar c);

// Whether a date edit holds a date (neither blank nor the empty mask).
bool temData(const QString& texto);

}  // namespace PayableHeaderRules

}  // namespace kv::finance::payables
