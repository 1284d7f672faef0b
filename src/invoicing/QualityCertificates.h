#pragma once

#include "ui/ReportDocument.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>

namespace kv::invoicing {

// One characteristic of the product checked and what was found.
struct CertificateLine {
    QString descricao;
    QString situacao;
};

// A quality certificate: its CERTIFICADOS_QUALIDADE row by column name and
// its characteristic lines in their order (numbered when saved).
struct QualityCertificate {
    QVariantMap header;
    QList<CertificateLine> linhas;
};

// A refusal with the message the user sees.
class CertificateRefused : public std::runtime_error {
public:
    explicit CertificateRefused(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// Quality certificates of the items of the company's sales invoices.
class QualityCertificates {
public:
    static constexpr int kMaxLinhas = 9;

    // A new certificate of the current company and the logged-in user, dated
    // now, approved without restriction, with the next number of its year.
    static QualityCertificate novo(const QDateTime& agora);
    static int proximoNumero(int ano, const QString& empresa);
    // The check of the number typed: empty, or taken in that year by another
    // certificate of any company.
    static std::optional<QString> verificarNumero(int ano, const QVariant& numero, int chave);

    // The current company's client invoice with that number, with the
    // client's CL_RAZAO; nullopt for none (a supplier's invoice too).
    static std::optional<QVariantMap> notaDeVenda(int nfNumero);
    // The same check for the invoice the search chose, by its key.
    static std::optional<QVariantMap> notaDeVendaPorRegistro(int nfRegistro);
    // The first item of the invoice with that product code (empty when none).
    static QVariantMap itemDaNota(int nfRegistro, const QString& produto);
    // The invoice's item with that number (empty when none).
    static QVariantMap itemDaNotaPorNumero(int nfRegistro, int itNumero);
    // The user's US_NOME, empty for an unknown user.
    static QString nomeUsuario(int usRegistro);
    // The lines of the product's latest certificate, of any company.
    static QList<CertificateLine> especificacoesDoProduto(int prRegistro);
    // Appends a line; refused with "Limite de itens é 9." past nine lines.
    static std::optional<QString> adicionarLinha(QList<CertificateLine>& linhas, const CertificateLine& linha);

    // The checks of a save (nullopt when it may be saved).
    static std::optional<QString> verificar(const QualityCertificate& c);
    // Stores the certificate and its non-blank lines, numbered 1, 2, ..., in
    // one transaction, checking its number again there, and answers its key. Throws
    // CertificateRefused, or the database's error.
    static int gravar(const QualityCertificate& c);
    static QualityCertificate carregar(int chave);
    // Deletes the certificate with its lines in one transaction.
    static void excluir(int chave);

    // The number as printed: six digits, "/" and the year.
    static QString numeroImpresso(const QVariantMap& header);
    // Two copies of the certificate on one page; throws CertificateRefused
    // ("Não existem certificados para impressão.") for no certificate.
    static ui::ReportDocument imprimir(int chave);
};

}  // namespace kv::invoicing
