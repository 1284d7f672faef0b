/*
 * Builds the dBase files that the migration tests read. The field lists fix the layout of each
 * table, while titulo() and parte() produce rows whose values stand in exactly that order.
 * criarVersaoAnterior() then writes the four files where the migration looks for them. A change to
 * a field list therefore needs the same change in the row builder that goes with it.
 */
#pragma once

#include "DbfFixtures.h"

#include <QDir>

namespace kv::dataexchange::fixtures {

// The previous version's four files, in a folder and its "Vimbra" subfolder.
inline const QList<CampoFixture> kCamposCfa = {
    {"CF_CFC", FTString, 'C', 1, 0},  {"CF_CGC", FTString, 'C', 18, 0}, {"CF_COE", FTString, 'C', 4, 0},
    {"CF_CAD", FTDate, 'D', 8, 0},    {"CF_RSO", FTString, 'C', 40, 0}, {"CF_EDR", FTString, 'C', 40, 0},
    {"CF_BAI", FTString, 'C', 20, 0}, {"CF_CEP", FTString, 'C', 9, 0},  {"CF_CID", FTString, 'C', 20, 0},
    {"CF_EST", FTString, 'C', 2, 0},  {"CF_TEL", FTString, 'C', 15, 0}, {"CF_TL2", FTString, 'C', 15, 0},
    {"CF_FAX", FTString, 'C', 15, 0}, {"CF_INS", FTString, 'C', 15, 0}, {"CF_CCM", FTString, 'C', 15, 0},
    {"CF_CNO", FTString, 'C', 20, 0}, {"CF_CNT", FTString, 'C', 10, 0}};

// DR_CDR holds a letter, a group and an item, as in "R01.01": R rows end up in RECEITAS and D rows
// in DESPESAS. A title's PR_CDR is one character shorter because it has no letter; the file the
// title comes from decides between revenue and expense.
inline const QList<CampoFixture> kCamposDra = {{"DR_CDR", FTString, 'C', 6, 0},
                                               {"DR_DDR", FTString, 'C', 40, 0},
                                               {"DR_DEB", FTString, 'C', 10, 0},
                                               {"DR_CRE", FTString, 'C', 10, 0}};

// Payables (CPA.dbf) and receivables (CRA.dbf) share this layout, so titulo() serves both.
inline const QList<CampoFixture> kCamposTitulos = {
    {"PR_CGC", FTString, 'C', 18, 0},  {"PR_CNT", FTInteger, 'N', 4, 0},  {"PR_CPG", FTString, 'C', 4, 0},
    {"PR_DOC", FTString, 'C', 10, 0},  {"PR_DEM", FTDate, 'D', 8, 0},     {"PR_DVC", FTDate, 'D', 8, 0},
    {"PR_CHE", FTString, 'C', 10, 0},  {"PR_VIN", FTDouble, 'N', 12, 2},  {"PR_VJU", FTDouble, 'N', 12, 2},
    {"PR_VLR", FTDouble, 'N', 12, 2},  {"PR_DPG", FTDate, 'D', 8, 0},     {"PR_OBS", FTString, 'C', 40, 0},
    {"PR_OBS2", FTString, 'C', 40, 0}, {"PR_OBS3", FTString, 'C', 40, 0}, {"PR_OBS4", FTString, 'C', 40, 0},
    {"PR_COE", FTString, 'C', 4, 0},   {"PR_CHN", FTString, 'C', 20, 0},  {"PR_CDR", FTString, 'C', 5, 0},
    {"PR_LCT", FTInteger, 'N', 6, 0}};

// A title's record: document, account, type, number, issue, due, cheque,
// value, interest, total, payment, the code and the entry; the rest blank.
inline QList<QByteArray> titulo(const QByteArray& cgc, const QByteArray& conta, const QByteArray& tipo,
                                const QByteArray& doc, const QByteArray& emissao, const QByteArray& valor,
                                const QByteArray& juros, const QByteArray& total, const QByteArray& pagamento,
                                const QByteArray& codigo, const QByteArray& lancamento = "1")
{
    // Nineteen values for the nineteen fields of kCamposTitulos. Nothing is calculated: the caller
    // passes a total that agrees with value and interest, such as 100.00, -5.00 and 95.00. The due
    // date is fixed at 30 April 2024.
    return {cgc,       conta,   tipo, doc, emissao, "20240430", "CH1",      valor,  juros,     total,
            pagamento, "OBS 1", "",   "",  "",      "0001",     "PORTADOR", codigo, lancamento};
}

inline void criarVersaoAnterior(const QString& pasta, const QList<QList<QByteArray>>& cfa,
                                const QList<QList<QByteArray>>& dra, const QList<QList<QByteArray>>& cpa,
                                const QList<QList<QByteArray>>& cra)
{
    // The subfolder has to exist before the two title files are written into it. mkpath also
    // succeeds when the folder is already there, so tests can call this again on the same folder.
    QDir(pasta).mkpath("Vimbra");
    const QString vimbra = QDir(pasta).filePath("Vimbra");
    criarDbf(pasta, "CFA.dbf", kCamposCfa, cfa);
    criarDbf(pasta, "DRA.dbf", kCamposDra, dra);
    criarDbf(vimbra, "CPA.dbf", kCamposTitulos, cpa);
    criarDbf(vimbra, "CRA.dbf", kCamposTitulos, cra);
}

// A client or supplier record of CFA.dbf.
inline QList<QByteArray> parte(const QByteArray& tipo, const QByteArray& cgc, const QByteArray& razao)
{
    // Seventeen values in the order of kCamposCfa. Index 3 is the registration date CF_CAD, which
    // a test overwrites by position to damage a record.
    return {tipo,
            cgc,
            "0001",
            "20200115",
            razao,
            "RUA DAS FLORES, 10",
            "CENTRO",
            "13000-000",
            "CAMPINAS",
            "SP",
            "(19) 3333-4444",
            "",
            "",
            "ISENTO",
            "",
            "FANTASIA",
            "1.1.01.0001"};
}

}  // namespace kv::dataexchange::fixtures
