#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Decimal.h"

// The collection pack's title and collection objects: what the boleto issue
// fills for every title of a bank served by a bank module, and what the
// boleto page and the remittance file read. The bank's own rules (nosso-número
// digit, free field) come from its module (BankModule.h).
namespace kv::finance_collection {

enum class TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum class TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum class TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum class TTipoOcorrencia { toRemessaRegistrar, toRemessaBaixar, toRemessaOutrasOcorrencias };
enum class TAceiteDocumento { adSim, adNao };
enum class TEspecieDocumento {
    edDuplicataMercantil,
    edDuplicataServico,
    edRecibo,
    edNotaPromissoria,
    edOutros
};

struct TgbEndereco {
    QString Rua, Numero, Complemento, Bairro, Cidade;
    QString Estado;  // 2 characters
    QString CEP;     // 8 characters
};

// A bank by its three-digit code.
class TgbBanco {
public:
    // Zero-filled to 3; "000" (or blank) clears it.
    void setCodigo(const QString& codigo);
    void setCodigo(int codigo) { setCodigo(QString::number(codigo)); }
    const QString& Codigo() const { return codigo_; }

private:
    QString codigo_;
};

struct TgbContaBancaria {
    TgbBanco Banco;
    QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, NomeCliente;
};

struct TgbPessoa {
    QString Nome;
    QString NumeroCPFCGC;
    TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
    TgbEndereco Endereco;
};

struct TgbCedente : TgbPessoa {
    QString CodigoCedente, DigitoCodigoCedente, DebitoAuto;
    TgbContaBancaria ContaBancaria;
};

class TgbTitulo {
public:
    TgbTitulo();

    TgbCedente Cedente;
    TgbPessoa Sacado;
    TTipoOcorrencia TipoOcorrencia = TTipoOcorrencia::toRemessaOutrasOcorrencias;
    QString LocalPagamento;
    TAceiteDocumento AceiteDocumento = TAceiteDocumento::adNao;
    TEspecieDocumento EspecieDocumento = TEspecieDocumento::edRecibo;
    TEmissaoBoleto EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;

    QDate DataVencimento, DataDocumento;
    QString NumeroDocumento, NossoNumero, SeuNumero, Carteira, CodCedenteBanco;
    Decimal ValorDocumento, ValorDesconto, ValorMoraJuros, ValorMulta;
    QString PrimeiraMSG;
    QString TipoMulta;  // "1" percentage, "0" amount
    // Set by the issue when protest days were typed: the due date plus the
    // days, or a null date (0) for days typed as 0.
    bool DataProtestoDefinida = false;
    QDate DataProtesto;
    QString ProtestoDias;
    QStringList Instrucoes;

    // The nosso-número digit of the title's bank. Throws BancoSemModulo when
    // the pack has no module for that bank.
    QString CalcularDigitoNossoNumero() const;
    // The 44-digit bar code and the typing line of the title, from its bank's
    // free field. Throw BancoSemModulo, or CodigoBarrasInvalido naming the
    // field that does not fit.
    QString CodigoBarras() const;
    QString LinhaDigitavel() const;

    // Back to the state of LimparBoleto: beneficiary, account and payer data,
    // instructions, amounts, NossoNumero, SeuNumero and TipoMulta cleared, the
    // payer a legal person.
    void Limpar();
};

class TgbCobranca {
public:
    TLayoutArquivo LayoutArquivo = TLayoutArquivo::laCNAB400;
    int NumeroArquivo = 1;
    QString NomeArquivo;
    QString CodCedenteBanco;
    QDateTime DataArquivo;
    // A remittance for the bank's test ("Gerar Arquivo de Remessa para Teste").
    bool Teste = false;
    // The titles of a remittance; each one added is a copy.
    QList<TgbTitulo> Titulos;
    void Adicionar(const TgbTitulo& titulo) { Titulos.append(titulo); }
};

}  // namespace kv::finance_collection
