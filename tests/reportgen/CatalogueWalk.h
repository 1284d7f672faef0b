#pragma once

#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "support/LoggedUserSession.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace kv::reportgen::catalogue {

// What a walk of the data-source editor's catalogue found: how many tables
// it offers, how many have no company column (every one of them was read
// with no condition of the user's companies before their owners were
// followed), how the generator keeps each to the user's companies, how many
// both users read rows of, and the tables still open.
struct CaminhadaDoCatalogo {
    int tabelas = 0;
    int semColuna = 0;
    int pelaColuna = 0;
    int peloDono = 0;
    int peloCadastro = 0;
    int comuns = 0;
    int recusadas = 0;
    int lidasPorAmbos = 0;
    QStringList abertas;

    std::string resumo() const
    {
        std::ostringstream o;
        o << "catalogue tables: " << tabelas << "; without a company column (open before): " << semColuna
          << "; kept by their company column: " << pelaColuna << ", through their document: " << peloDono
          << ", through their party's register: " << peloCadastro << ", common reference: " << comuns
          << ", refused: " << recusadas << "; with rows read by both users: " << lidasPorAmbos
          << "; open now: " << abertas.size() << " " << abertas.join(QLatin1Char(' ')).toStdString();
        return o.str();
    }
};

// The rows a data source over `tabela` and all its columns shows the
// logged-in user, each as its values joined by "|"; nullopt when the
// generator refuses the table to him (the refusal names it).
inline std::optional<QStringList> linhasDaTabela(TDaMoEtiqueta& modulo, const QString& tabela)
{
    const int fonte = modulo.novaChaveDeFonte();
    modulo.adicionarTabela(fonte, tabela);
    for (const CampoDoCatalogo& c : modulo.camposDoCatalogo(fonte, tabela))
        modulo.adicionarCampo(fonte, tabela, c.nome);
    modulo.salvarFonte(fonte, tabela);
    ModeloDeRelatorio m;
    m.nome = tabela;
    m.fonteId = fonte;
    m.modelo = QStringLiteral("<x/>");
    try {
        QStringList linhas;
        for (const QVariantList& l : ExecucaoDoModelo(modulo).linhasDaFonte(m).linhas) {
            QStringList v;
            for (const QVariant& c : l)
                v << c.toString();
            linhas << v.join(QLatin1Char('|'));
        }
        return linhas;
    } catch (const TabelaSemEmpresaRecusada& e) {
        EXPECT_TRUE(e.mensagem().contains(tabela)) << e.mensagem().toStdString();
        return std::nullopt;
    }
}

// Every table the catalogue offers read by user `um` and by user `outro`,
// each kept to companies the other does not see. A table is open when `um`
// reads it with no condition of his companies, or when both read one same
// row; a party's satellites are shared by the companies of one register, so
// with `cadastrosPartilhados` their rows may be read by both.
inline CaminhadaDoCatalogo percorrerCatalogo(int um, int outro, bool cadastrosPartilhados)
{
    TDaMoEtiqueta modulo;
    const QStringList tabelas = modulo.tabelasDoCatalogo(modulo.novaChaveDeFonte());
    CaminhadaDoCatalogo r;
    r.tabelas = int(tabelas.size());
    for (const QString& t : tabelas) {
        const LeituraDaTabela leitura = EscopoDasEmpresas::leitura(t);
        if (!EscopoDasEmpresas::temColunaDeEmpresa(t))
            ++r.semColuna;
        std::optional<QStringList> deUm, deOutro;
        QString condicao;
        {
            kv::test::LoggedUserSession sessao(um);
            deUm = linhasDaTabela(modulo, t);
            if (deUm && leitura != LeituraDaTabela::Comum)
                condicao = EscopoDasEmpresas().condicao(t, t);
        }
        {
            kv::test::LoggedUserSession sessao(outro);
            deOutro = linhasDaTabela(modulo, t);
        }
        EXPECT_EQ(deUm.has_value(), deOutro.has_value()) << t.toStdString();
        switch (leitura) {
        case LeituraDaTabela::ColunaDeEmpresa:
            ++r.pelaColuna;
            break;
        case LeituraDaTabela::PeloDono:
            ++r.peloDono;
            break;
        case LeituraDaTabela::PeloCadastro:
            ++r.peloCadastro;
            break;
        case LeituraDaTabela::Comum:
            ++r.comuns;
            break;
        case LeituraDaTabela::Recusada:
            ++r.recusadas;
            break;
        }
        if (leitura == LeituraDaTabela::Recusada) {
            EXPECT_FALSE(deUm) << t.toStdString() << " read by a user kept to some companies";
            continue;
        }
        if (!deUm || !deOutro || leitura == LeituraDaTabela::Comum)
            continue;
        if (condicao.isEmpty())
            r.abertas << t;
        if (!deUm->isEmpty() && !deOutro->isEmpty())
            ++r.lidasPorAmbos;
        if (cadastrosPartilhados && leitura == LeituraDaTabela::PeloCadastro)
            continue;
        const QSet<QString> doOutro(deOutro->begin(), deOutro->end());
        for (const QString& l : *deUm)
            if (doOutro.contains(l)) {
                r.abertas << t;
                ADD_FAILURE() << t.toStdString() << ": both users read " << l.toStdString();
                break;
            }
    }
    return r;
}

}  // namespace kv::reportgen::catalogue
