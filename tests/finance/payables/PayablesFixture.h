/*
 * Seeds a supplier and offers short insert helpers for types, expenses, payable titles and their
 * expense lines, plus a reader that turns a title's lines into one string. The rows are linked by
 * the numeric keys the caller passes, so a test inserts a title before its lines and picks keys
 * that don't collide.
 */
#pragma once

#include "../RegistryFormFixture.h"

#include <QSqlQuery>
#include <QStringList>

namespace kv::finance::payables::test {

// A database with two registry companies' expense codes, a supplier and
// payable titles to hang expense lines on.
class PayablesFixture : public kv::finance::test::RegistryFormFixture {
protected:
    // The base SetUp comes first, so the supplier is added to whatever it prepares. Titles made by
    // titulo() point at this supplier 1.
    void SetUp() override
    {
        RegistryFormFixture::SetUp();
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (1, '0001', '00001', "
             "'PAPELARIA CENTRAL')");
    }

    void tipo(int registro, const char* empresa, const char* codigo)
    {
        insert("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (?, ?, ?, 'T')",
               {registro, empresa, codigo});
    }
    void despesa(int registro, const char* empresa, int grupo, int item, const char* descricao)
    {
        insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, ?, ?, ?, ?)",
               {registro, empresa, grupo, item, descricao});
    }
    // An omitted type or account is an invalid QVariant and is stored as null.
    void titulo(int registro, const QVariant& tipo = {}, const QVariant& conta = {})
    {
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TP_REGISTRO, CT_REGISTRO) VALUES (?, '0001', 1, ?, '2026-03-01', "
               "'2026-04-01', 250.75, ?, ?)",
               {registro, QStringLiteral("D%1").arg(registro), tipo, conta});
    }
    void linha(int titulo, int item, int despesa)
    {
        // Code and description start as OLD, so linhas() shows whether a line was rewritten.
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO) "
               "VALUES (?, ?, ?, 'OLD', 'OLD')",
               {titulo, item, despesa});
    }
    // "key/code/description" of the lines of a title, in item order.
    QString linhas(int titulo)
    {
        QSqlQuery q(db());
        // A null in one of the three columns makes the whole concatenation null, which reads back
        // as an empty entry.
        q.prepare("select DS_REGISTRO || '/' || IT_RECEITA || '/' || IT_DESCRICAO from FORTITITENS "
                  "where TI_REGISTRO = ? order by IT_REGISTRO");
        q.addBindValue(titulo);
        q.exec();
        QStringList l;
        while (q.next())
            l << q.value(0).toString();
        return l.join(QLatin1Char(' '));
    }
};

}  // namespace kv::finance::payables::test
