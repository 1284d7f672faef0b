#include "common/LocalFiscalTables.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/ParadoxMaintenance.h"
#include "common/TConverteTable.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kv {

using paradox::FieldDef;
using paradox::FieldType;
using paradox::ParadoxError;

namespace {

QString kDescricaoCf()
{
    return QStringLiteral("Clientes / fornecedores");
}

FieldDef alpha(const char* name, int size)
{
    return {name, FieldType::Alpha, size, false};
}

// Whether the table is missing or lacks a field of the current layout. Read
// from the file's header, so a table another program holds is not converted
// but reported when it is opened.
bool layoutIsOlder(const QString& path, const QList<FieldDef>& fields)
{
    const QString file = paradox::resolveFile(QFileInfo(path).path(), QFileInfo(path).fileName() + ".db");
    if (!QFile::exists(file))
        return true;
    const QList<FieldDef> have = paradox::readStructure(file).fields;
    for (const FieldDef& f : fields) {
        auto it = std::find_if(have.begin(), have.end(), [&](const FieldDef& h) {
            return h.name.compare(f.name, Qt::CaseInsensitive) == 0;
        });
        if (it == have.end() || it->type != f.type || it->size != f.size)
            return true;
    }
    return false;
}

}  // namespace

LocalFiscalTables& LocalFiscalTables::instance()
{
    static LocalFiscalTables tables;
    return tables;
}

QString LocalFiscalTables::folder()
{
    QDir data(configuracaoGlobal().dados);
    // The suite writes the folder in upper case; an existing one of any case serves.
    for (const QString& e : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (e.compare("FISCAL", Qt::CaseInsensitive) == 0)
            return data.filePath(e);
    return data.filePath("FISCAL");
}

QString LocalFiscalTables::nomeTabelaClientesFornecedores()
{
    const ConfiguracaoGlobal& c = configuracaoGlobal();
    if (c.arqFornecedorUnico == "True")
        return "CFa";
    return "CFa" + c.codigo;
}

QList<FieldDef> LocalFiscalTables::estruturaClientesFornecedores()
{
    return {{"CFcodigo", FieldType::AutoInc, 0, false},
            alpha("CFcfc", 6),
            alpha("CFcnpj", 15),
            alpha("CFrso", 35),
            alpha("CFcno", 15),
            alpha("CFedr", 35),
            alpha("CFnum", 5),
            alpha("CFcompl", 20),
            alpha("CFbai", 20),
            alpha("CFcep", 8),
            alpha("CFcid", 40),
            alpha("CFest", 2),
            alpha("CFtel1", 14),
            alpha("CFtel2", 14),
            alpha("CFfax", 14),
            alpha("CFmail", 40),
            alpha("CFins", 20),
            {"CFcad", FieldType::Date, 0, false},
            alpha("CFcvc", 5),
            alpha("CFedrc", 35),
            alpha("CFnumc", 5),
            alpha("CFbaic", 20),
            alpha("CFcepc", 8),
            alpha("CFcidc", 20),
            alpha("CFestc", 2),
            alpha("CFedre", 35),
            alpha("CFnume", 5),
            alpha("CFbaie", 20),
            alpha("CFcepe", 8),
            alpha("CFcide", 20),
            alpha("CFeste", 2),
            alpha("CFGrp", 5),
            alpha("CFCnt", 5),
            alpha("CFpais", 3),
            {"CFDtaAn", FieldType::Date, 0, false}};
}

QStringList LocalFiscalTables::indicesClientesFornecedores()
{
    return {"CFcodigo", "CFcno", "CFcnpj", "CFcfc", "CFCad", "CFDtaAn", "CFCep", "CFcnpj;CFcfc"};
}

bool LocalFiscalTables::AbrirArquivoClientesFornecedores(int modo, const QString& tipo)
{
    const QString pasta = folder();
    const QString nome = nomeTabelaClientesFornecedores();
    try {
        if (modo == 1) {
            ++usosCf_;
            QDir().mkpath(pasta);
            TConverteTable conv;
            conv.SetCaminho(pasta);
            conv.SetTabela(nome);
            conv.SetTabelaAntiga("K" + nome);
            conv.SetTabelaTemporaria("tmp" + nome);
            conv.SetDescricao(kDescricaoCf());
            conv.SetCamposChave("CFcnpj;CFcfc");
            const QList<FieldDef> fields = estruturaClientesFornecedores();
            for (int i = 0; i < fields.size(); ++i)
                conv.Campos[i + 1] = {i + 1, fields[i].name, fields[i].type, fields[i].size,
                                      fields[i].required};
            const QStringList indexes = indicesClientesFornecedores();
            for (int i = 0; i < indexes.size() && i < int(conv.Indices.size()); ++i)
                conv.Indices[i] = indexes[i];
            // A missing table is created by the conversion itself, empty.
            if (!cf_.active() && layoutIsOlder(QDir(pasta).filePath(nome), fields))
                conv.Converter();
            if (!cf_.active()) {
                cf_.setDatabaseName(pasta);
                cf_.setTableName(nome);
                cf_.open();
            }
            tipoCf_ = tipo;
            return true;
        }
        if (modo == 2) {
            if (usosCf_ > 1) {
                --usosCf_;
            } else {
                cf_.close();
                usosCf_ = 0;
            }
            return true;
        }
        if (modo == 3) {
            cf_.close();
            cf_.setDatabaseName(pasta);
            cf_.setTableName(nome);
            RecriarIndices(cf_, indicesClientesFornecedores(), pasta, 3, kDescricaoCf());
            return true;
        }
    } catch (const ParadoxError& e) {
        if (e.message().toUpper().startsWith("FILE IS BUSY") ||
            e.message().toUpper().startsWith("FILE IS LOCKED"))
            MessageService::error(PegarNomeModulo(), "Não foi possível abrir a tabela [" + kDescricaoCf() +
                                                         "], tente novamente.");
    }
    return false;
}

bool LocalFiscalTables::AbrirArquivoParamt(int modo)
{
    if (modo == 2) {
        if (usosParamt_ > 0 && --usosParamt_ == 0)
            paramt_.close();
        return true;
    }
    try {
        if (!paramt_.active()) {
            paramt_.setDatabaseName(folder());
            paramt_.setTableName("PARAMT");
            paramt_.open();
        }
        ++usosParamt_;
        return true;
    } catch (const ParadoxError&) {
        return false;
    }
}

bool LocalFiscalTables::AbrirTabelaFiscal(int numero)
{
    return numero == 1 && AbrirArquivoParamt(1);
}

void LocalFiscalTables::FecharTabelaFiscal(int numero)
{
    if (numero == 1)
        AbrirArquivoParamt(2);
}

bool LocalFiscalTables::PlanoSeisNiveis(const QString& codigoEmpresa)
{
    return paramt_.active() && paramt_.locate({"PaCodEmp"}, {codigoEmpresa}, true) &&
           paramt_.value("PactCFGPlano").toBool();
}

bool LocalFiscalTables::AbrirArquivoUF(int modo)
{
    if (modo == 2) {
        if (usosUf_ > 0 && --usosUf_ == 0)
            uf_.close();
        return true;
    }
    try {
        if (!uf_.active()) {
            QDir().mkpath(folder());
            uf_.setDatabaseName(folder());
            uf_.setTableName("UF");
            if (!uf_.exists()) {
                uf_.setFieldDefs({{"UF", FieldType::Alpha, 2, true}});
                uf_.createTable(1);
                uf_.open();
                uf_.setDeferredWrites(true);
                for (const char* s :
                     {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}) {
                    uf_.append();
                    uf_.setValue("UF", QString(s));
                    uf_.post();
                }
                uf_.flush();
                uf_.setDeferredWrites(false);
                uf_.first();
            } else {
                uf_.open();
            }
        }
        ++usosUf_;
        return true;
    } catch (const ParadoxError&) {
        uf_.close();
        return false;
    }
}

}  // namespace kv
