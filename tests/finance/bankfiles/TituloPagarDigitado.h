#pragma once

#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleSave.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"

#include <QDate>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

// One expense line typed in the title form's grid: the code's six digits and
// the value.
struct LinhaDigitada {
    const char* despesa;
    const char* valor;
};

// A payable title as the user types it in the payable title form: the
// header, the expense lines of the new document and, with the boleto in
// hand, the same title edited (its typed line, the supplier's account, more
// lines).
struct TituloDigitado {
    QString empresa = QStringLiteral("0001");
    QString empresaDespesas;
    QString fornecedor;  // the supplier's reduced code
    int cfcodigo = 0;
    QString tipo;          // the type's code; empty: none
    int conta = 0;         // the "Conta" field's account (CT_REGISTRO); 0: none
    QString contaCedente;  // FB_REGISTRO of the supplier's account
    QString documento = QStringLiteral("NF1234");
    QDate emissao{2026, 12, 1};
    QDate vencimento{2026, 12, 20};
    QList<LinhaDigitada> linhas;
    QString codigoBarras;
    QList<LinhaDigitada> linhasDaEdicao;
};

// The title saved as the form saves it: the inclusion writes the instalment
// through the form's own checks and save; when the title is edited
// afterwards, the edit is saved the same way. Returns the title's key.
inline int DigitarTituloPagar(const TituloDigitado& d)
{
    payables::PayableTitleEntry e;
    e.empresa = d.empresa;
    e.empresaDespesas = d.empresaDespesas;
    auto lancar = [&e](const LinhaDigitada& l) {
        EXPECT_TRUE(e.novaLinha());
        EXPECT_EQ(e.definirDespesa(QString::fromLatin1(l.despesa)), "") << l.despesa;
        e.definirValor(Decimal::fromString(QString::fromLatin1(l.valor)));
        EXPECT_TRUE(e.gravarLinha());
    };
    payables::SaveFields c;
    c.empresa = d.empresa;
    c.fornecedor = d.fornecedor;
    c.tipo = d.tipo;
    c.contaCedente = d.contaCedente;
    c.parcela = QStringLiteral("001/001");
    auto verificar = [&] {
        const auto recusa = payables::PayableTitleSave::verificar(e, c, [](const QString&) { return true; });
        EXPECT_FALSE(recusa.has_value()) << (recusa ? recusa->texto.toStdString() : std::string());
        payables::PayableTitleSave::prepararLinha(e, c, {});
    };

    e.incluir();
    e.QuPagarTit->setValue(QStringLiteral("CFCODIGO"), d.cfcodigo);
    e.QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), d.emissao);
    e.QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), d.vencimento);
    e.QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), d.documento);
    if (d.conta > 0)
        e.QuPagarTit->setValue(QStringLiteral("CT_REGISTRO"), d.conta);
    for (const LinhaDigitada& l : d.linhas)
        lancar(l);
    verificar();
    const auto plano = payables::PayableTitleSave::planoDaInclusao(e, c, false);
    const int chave =
        payables::PayableTitleSave::gravarInclusao(e, c, {plano.plano, false, {}}).primeiroTitulo;
    if (d.codigoBarras.isEmpty() && d.contaCedente.isEmpty() && d.linhasDaEdicao.isEmpty())
        return chave;

    e.localizar(chave);
    EXPECT_EQ(e.editar(false), "");
    if (!d.codigoBarras.isEmpty())
        e.QuPagarTit->setValue(QStringLiteral("TI_CODBARRA"), d.codigoBarras);
    // The account picked in the form's "Conta Cedente" field.
    if (!d.contaCedente.isEmpty())
        e.QuPagarTit->setValue(QStringLiteral("FB_REGISTRO"), d.contaCedente.toInt());
    for (const LinhaDigitada& l : d.linhasDaEdicao)
        lancar(l);
    verificar();
    payables::PayableTitleSave::gravarEdicao(e, c, {});
    return chave;
}

}  // namespace kv::finance::bankfiles::test
