/*
 * Copies the lines of a proposal into the PROPOSTAS table of the drawings database, rewording
 * values into the spellings used there. Everything is first read from the proposal database into
 * one DadosDesenho per line; only then does a transaction on the drawings database write them.
 * Horizontal lines also take data from their HORIZONTAL and accessory rows, while the others keep
 * only general data and defaults. colunasDesenhos() fixes the column order for the table, the
 * UPDATE and the values, so these must change together. A step text is kept up to date throughout,
 * so that an error tells where the export stopped.
 */
#include "proposals/Desenhos.h"

#include "db/Sql.h"
#include "db/Vigia.h"
#include "proposals/Projeto.h"
#include "text/Texto.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace vortiga {

namespace {

// Fills REFRIGERACAO in every exported row, and LUVA_ESPAC for a coupling whose CA1 is not "COM".
const QString kNao = QStringLiteral("Não");

// The values of one PROPOSTAS row, in the order of colunasDesenhos().
struct DadosDesenho {
    QString razaoSocial, nomeProjeto, servico, solicitacao, tag;
    // Zero by default, so a proposal value that is missing is exported as 0 and not as null.
    double temperatura = 0, vazao = 0, altura = 0;
    QString dataProposta, flange, modelo, tamanho;
    // The power stays text until valores() converts it, which lets the export tell an empty power
    // from a given one.
    QString motorFabric, motorFornec, motorPot, motorPolos, motorTensao, motorProtec, motorCarc, motorFormac;
    QString matlComb, matlCorpo, matlTampa, matlEixo, matlRotor, matlLuva;
    QString luvaFabric, luvaModelo, luvaEspac, luvaProt, baseTipo, reduc, seloCodApi, planoVed;

    // The values are bound by position, so a value out of place would land in a neighbouring
    // column, mostly without an error since most columns are text. ORIGEM and REFRIGERACAO have no
    // field of their own and are constants here.
    QVariantList valores() const
    {
        return {QStringLiteral("VORTIGA"), razaoSocial, nomeProjeto, servico, solicitacao, tag, temperatura, vazao,
                altura, dataProposta, flange, kNao, modelo, tamanho, motorFabric, motorFornec,
                paraNumero(motorPot), motorPolos, motorTensao, motorProtec, motorCarc, motorFormac, matlComb, matlCorpo,
                matlTampa, matlEixo, matlRotor, matlLuva, luvaFabric, luvaModelo, luvaEspac, luvaProt, baseTipo,
                reduc, seloCodApi, planoVed};
    }
};

// The null test comes first, so paraNumero is only given a stored value.
double numeroDe(const QSqlRecord& r, const char* coluna)
{
    const QVariant v = r.value(QLatin1String(coluna));
    if (v.isNull())
        return 0;
    return paraNumero(v.toString());
}

// Sizes for which horizontal() renames the model OXRAKEST to "OXRAKESTe". They are compared
// exactly as the proposal line stores them, so "350-370A" is listed without a blank.
const QStringList& tamanhosOxrakeste()
{
    static const QStringList t{"150-500",  "200-250",  "200-315",  "200-400",  "200-500",  "250-300",  "250-315",
                               "250-400",  "250-500",  "300-340",  "300-360",  "300-400",  "350-370A", "350-370B",
                               "350-400A", "350-400B", "400-440A", "400-440B", "400-540A", "400-540B"};
    return t;
}

// Driver row ("ACIONADOR").
void acionador(DadosDesenho& d, const QSqlRecord& r, bool oxragolt)
{
    d.motorFabric = db::text(r, "CA2");
    QString forma = db::text(r, "CA3");
    // For the OXRAGOLT model two mounting forms are exported under another code: "B3D" as "B34D"
    // and "B3E" as "B34E". Other forms, and all forms of other models, pass unchanged.
    if (oxragolt && forma == QLatin1String("B3D"))
        forma = QStringLiteral("B34D");
    else if (oxragolt && forma == QLatin1String("B3E"))
        forma = QStringLiteral("B34E");
    d.motorFormac = forma;
    static const std::pair<const char*, const char*> execucoes[] = {
        {"WEG/ALT.REND.PLUS", "ALTO RENDIMENTO"},
        {"WEG/NÃO ACENDÍVEL", "NÃO ACENDÍVEL"},
        {"WEG/PROV.EXPL.", "PROVA EXPLOSÃO"},
        {"WEG/STANDARD", "STANDARD"},
    };
    // Splits a make that carries the motor's execution: "WEG/PROV.EXPL." becomes the maker "WEG"
    // and the execution "PROVA EXPLOSÃO". A make outside the table is kept whole and leaves
    // motorFornec alone; if that is still empty at the end, the export fills in "STANDARD". The
    // texts go through fromUtf8 because some hold accented letters, which a Latin-1 reading would
    // garble and so never match.
    for (const auto& [fabricante, execucao] : execucoes)
        if (d.motorFabric == QString::fromUtf8(fabricante)) {
            d.motorFabric = QStringLiteral("WEG");
            d.motorFornec = QString::fromUtf8(execucao);
            break;
        }
    d.motorPot = db::text(r, "CA9");
    // Pole counts are written with Roman numerals, so "4" becomes "IVPÓLOS". A value other than 2,
    // 4, 6 or 8 is passed on as it stands.
    const QString polos = db::text(r, "CA11");
    if (polos == QLatin1String("2"))
        d.motorPolos = QStringLiteral("IIPÓLOS");
    else if (polos == QLatin1String("4"))
        d.motorPolos = QStringLiteral("IVPÓLOS");
    else if (polos == QLatin1String("6"))
        d.motorPolos = QStringLiteral("VIPÓLOS");
    else if (polos == QLatin1String("8"))
        d.motorPolos = QStringLiteral("VIIIPÓLOS");
    else
        d.motorPolos = polos;
    d.motorTensao = db::text(r, "CA8");
    d.motorCarc = db::text(r, "CA1");
    d.motorProtec = db::text(r, "CA4");
}

// Flexible coupling row ("LUVA ELASTICA").
void luva(DadosDesenho& d, const QSqlRecord& r)
{
    d.luvaFabric = db::text(r, "CA5");
    if (d.luvaFabric == QLatin1String("VULKAN NOR-MEX"))
        d.luvaFabric = QStringLiteral("VULKAN(NORMEX)");
    QString modelo = db::text(r, "CA3");
    // Drops the hyphen after the leading letter: "H-110" becomes "H110". At most ten characters
    // after the hyphen are kept, so the result has no more than eleven. Models with another
    // beginning are not cut.
    if (modelo.startsWith(QLatin1String("H-")))
        modelo = QStringLiteral("H") + modelo.mid(2, 10);
    else if (modelo.startsWith(QLatin1String("E-")))
        modelo = QStringLiteral("E") + modelo.mid(2, 10);
    d.luvaModelo = modelo;
    // Only the exact text "COM" counts as yes; an empty CA1 gives "Não".
    d.luvaEspac = db::text(r, "CA1") == QLatin1String("COM") ? QStringLiteral("Sim") : kNao;
    d.luvaProt = db::text(r, "CA4");
}

// Only the letter case of the three known types changes; any other text is exported as stored.
void base(DadosDesenho& d, const QSqlRecord& r)
{
    const QString tipo = db::text(r, "CA1");
    if (tipo == QLatin1String("DOBRADA"))
        d.baseTipo = QStringLiteral("Dobrada");
    else if (tipo == QLatin1String("ESTRUTURAL"))
        d.baseTipo = QStringLiteral("Estrutural");
    else if (tipo == QLatin1String("LEVE"))
        d.baseTipo = QStringLiteral("Leve");
    else
        d.baseTipo = tipo;
}

// The horizontal part of a line: model and size as the drawing office names them, flange and
// materials of the HORIZONTAL row, and what the accessory rows say of motor, coupling, base and seal.
void horizontal(DadosDesenho& d, const QSqlDatabase& db, const QSqlRecord& linha, const QString& numero,
                const QString& versao, int item)
{
    d.modelo = db::text(linha, "MODELO");
    d.tamanho = db::text(linha, "TAMANHO");
    d.matlComb = db::text(linha, "COMB_MATLS");
    // Settled from the stored model and handed to acionador() later, as the driver's mounting form
    // depends on the pump model.
    const bool oxragolt = d.modelo == QLatin1String("OXRAGOLT");
    if (oxragolt) {
        // Other values than "R" and "F" leave REDUC empty, as do all models but OXRAGOLT.
        const QString rf = db::text(linha, "ROSCADA_FLANGEADA");
        if (rf == QLatin1String("R"))
            d.reduc = QStringLiteral("Rosqueados");
        else if (rf == QLatin1String("F"))
            d.reduc = QStringLiteral("Flangeados");
    }
    // The list must be searched before the size is respelled, since it holds "350-370A" and not
    // "350-370 A". A line OXRAKEST 350-370A thus leaves as "OXRAKESTe" with "350-370 A", while
    // 350-370B changes only its model.
    if (d.modelo == QLatin1String("OXRAKEST") && tamanhosOxrakeste().contains(d.tamanho)) {
        d.modelo = QStringLiteral("OXRAKESTe");
        if (d.tamanho == QLatin1String("350-370A"))
            d.tamanho = QStringLiteral("350-370 A");
    }
    // The opposite respelling: for this model the blank is removed.
    if (d.modelo == QLatin1String("WZT") && d.tamanho == QLatin1String("150-360 A"))
        d.tamanho = QStringLiteral("150-360A");

    const QVariantList chave{numero, versao, item};
    // Without a HORIZONTAL row the flange and the materials of the parts stay empty and the line
    // is still exported.
    if (const auto h = db::first(db,
                                 QStringLiteral("SELECT FLANGE_SUCCAO_NORMA_HOR, FLANGE_SUCCAO_CLASSE_HOR, MATL_CORPO_HOR, "
                                                "MATL_EIXO_HOR, MATL_ROTOR_HOR, MATL_LUVA_PROTETORA_EIXO_HOR FROM HORIZONTAL "
                                                "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                                 chave)) {
        // Norm and class are joined by a blank into the single FLANGE column.
        d.flange = db::text(*h, "FLANGE_SUCCAO_NORMA_HOR") + QLatin1Char(' ') + db::text(*h, "FLANGE_SUCCAO_CLASSE_HOR");
        d.matlCorpo = db::text(*h, "MATL_CORPO_HOR");
        // The query reads no cover material; the cover is exported with that of the casing.
        d.matlTampa = d.matlCorpo;
        d.matlEixo = db::text(*h, "MATL_EIXO_HOR");
        d.matlRotor = db::text(*h, "MATL_ROTOR_HOR");
        d.matlLuva = db::text(*h, "MATL_LUVA_PROTETORA_EIXO_HOR");
    }

    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                          "AND LINHA_PROPOSTA = ? ORDER BY TIPO_DATASHEET, ACESSORIO_PARA_BOMBA"),
                           chave);
    // Accessory kinds that are not named here are passed over. When a line has several rows of one
    // kind, a later row writes over the fields of the earlier one, so the ORDER BY has a say in
    // which values remain.
    while (q.next()) {
        const QSqlRecord r = q.record();
        const QString tipo = db::text(r, "ACESSORIO_PARA_BOMBA");
        if (tipo == QLatin1String("ACIONADOR"))
            acionador(d, r, oxragolt);
        else if (tipo == QLatin1String("LUVA ELASTICA"))
            luva(d, r);
        else if (tipo == QLatin1String("BASE"))
            base(d, r);
        else if (tipo == QLatin1String("SELO MECANICO")) {
            d.seloCodApi = db::text(r, "CA1");
            d.planoVed = QStringLiteral("Plano ") + db::text(r, "CA4");
        }
    }
}

} // namespace

// Only "S", in either case and with blanks around it ignored, turns the export on; an empty
// setting leaves it off.
bool exportacaoDesenhosLigada(const ConfiguracaoLocal& c)
{
    return c.exportaDesenhos.trimmed().toUpper() == QLatin1String("S");
}

// Saving the accessories exports by itself only for the scratch proposal, and only with the
// setting on.
bool exportaAoGravarAcessorios(const ConfiguracaoLocal& c, const QString& numero)
{
    return numero == propostas::kNumProjeto && exportacaoDesenhosLigada(c);
}

// The order is that of DadosDesenho::valores(). The two key columns, NUM_PROPOSTA and
// LINHA_PROPOSTA, are not listed, since the UPDATE uses them in its WHERE and the table adds them
// itself.
const QStringList& colunasDesenhos()
{
    static const QStringList c{
        "ORIGEM",       "RAZAO_SOCIAL", "NOME_PROJETO", "SERVICO",      "NUM_SOLICITACAO_CLIENTE",
        "TAG",          "TEMPERATURA",  "VAZAO",        "ALTURA",       "DATA_PROPOSTA",
        "FLANGE",       "REFRIGERACAO", "MODELO",       "TAMANHO",      "MOTOR_FABRIC",
        "MOTOR_FORNEC", "MOTOR_POT",    "MOTOR_POLOS",  "MOTOR_TENSAO", "MOTOR_PROTEC",
        "MOTOR_CARC",   "MOTOR_FORMAC", "MATL_COMB",    "MATL_CORPO",   "MATL_TAMPA",
        "MATL_EIXO",    "MATL_ROTOR",   "MATL_LUVA",    "LUVA_FABRIC",  "LUVA_MODELO",
        "LUVA_ESPAC",   "LUVA_PROT",    "BASE_TIPO",    "REDUC",        "SELO_CODAPI",
        "PLANO_VED"};
    return c;
}

// Does nothing when the table exists, so it can be called before each export. The key is number
// and line without the version: exporting another version of the same proposal writes over the
// lines they share.
void criaTabelaDesenhos(const QSqlDatabase& desenhos)
{
    if (db::tableExists(desenhos, QStringLiteral("PROPOSTAS")))
        return;
    // These four must match the values that valores() gives as numbers; the other columns are text
    // of up to 80 characters.
    static const QStringList numeros{"TEMPERATURA", "VAZAO", "ALTURA", "MOTOR_POT"};
    QStringList colunas{QStringLiteral("NUM_PROPOSTA VARCHAR(11) NOT NULL"),
                        QStringLiteral("LINHA_PROPOSTA INTEGER NOT NULL")};
    for (const QString& c : colunasDesenhos())
        colunas << c + (numeros.contains(c) ? QStringLiteral(" DOUBLE PRECISION") : QStringLiteral(" VARCHAR(80)"));
    db::exec(desenhos, QStringLiteral("CREATE TABLE PROPOSTAS (%1, PRIMARY KEY (NUM_PROPOSTA, LINHA_PROPOSTA))")
                           .arg(colunas.join(QStringLiteral(", "))));
}

QSqlDatabase abreBancoDesenhos(const QString& arquivoAlias)
{
    QSqlDatabase d = db::database(db::kAliasDesenhos);
    // An open connection is used again, and `arquivoAlias` is then not read. The handle is fetched
    // anew after openAlias, because the one obtained above dates from before the opening.
    if (db::aberturaEmCurso(db::kAliasDesenhos) || !d.isOpen()) {
        const db::OpenResult r = db::openAlias(db::readAlias(db::kAliasDesenhos, arquivoAlias));
        if (!r.ok)
            throw db::DbError(Mensagem("O banco de desenhos não pôde ser aberto: %1").parte(r.aviso));
        d = db::database(db::kAliasDesenhos);
    }
    criaTabelaDesenhos(d);
    return d;
}

// Throws db::DbError with the failed step in its text. `etapa` must be set before each step,
// because the handler reports whatever it last held.
ResultadoExportacao ExportaDadosZUDI(const QSqlDatabase& db, const QSqlDatabase& desenhos, const QString& numero,
                                     const QString& versao)
{
    const QString falhou = QStringLiteral("A exportação da proposta %1 versão %2 para o banco de desenhos foi desfeita")
                               .arg(numero, versao);
    QString etapa = QStringLiteral("leitura da proposta");
    try {
        // The proposal, its client and its lines, read before anything is written.
        DadosDesenho geral;
        // When the proposal is not found the general fields stay empty and the reading of its
        // lines goes on. The client's legal name is looked up by the trade name stored in the
        // proposal.
        if (const auto p = db::first(db,
                                     QStringLiteral("SELECT NOME_PROJETO, NUM_SOLICITACAO_CLIENTE, NOME_FANTASIA, DATA_CONSULTA "
                                                    "FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                                     {numero, versao})) {
            geral.nomeProjeto = db::text(*p, "NOME_PROJETO");
            geral.solicitacao = db::text(*p, "NUM_SOLICITACAO_CLIENTE");
            // DATA_PROPOSTA in the drawings database receives the day of the enquiry,
            // DATA_CONSULTA.
            geral.dataProposta = db::storedDateText(p->value(QStringLiteral("DATA_CONSULTA")));
            geral.razaoSocial =
                db::text(db::first(db, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTES WHERE NOME_FANTASIA = ?"),
                                   {db::text(*p, "NOME_FANTASIA")}),
                         QStringLiteral("RAZAO_SOCIAL"));
        }

        std::vector<std::pair<int, DadosDesenho>> linhas;
        {
            // The records are collected before they are worked on, because horizontal() runs
            // further queries on the same connection and some drivers do not allow that while a
            // result is still being read.
            std::vector<QSqlRecord> registros;
            QSqlQuery q = db::exec(db,
                                   QStringLiteral("SELECT LINHA_PROPOSTA, TAG, SERVICO, TEMPERATURA_OPERACAO, VAZAO_NOMINAL, "
                                                  "ALTURA_MANOMETRICA_TOTAL, TIPO_DATASHEET, MODELO, TAMANHO, COMB_MATLS, "
                                                  "ROSCADA_FLANGEADA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                  "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                                   {numero, versao});
            while (q.next())
                registros.push_back(q.record());
            for (const QSqlRecord& l : registros) {
                const int item = l.value(QStringLiteral("LINHA_PROPOSTA")).toInt();
                etapa = QStringLiteral("leitura da linha %1").arg(item);
                // Each line starts from a fresh copy of the general data, so nothing of one line's
                // motor or coupling carries over to the next.
                DadosDesenho d = geral;
                d.tag = db::text(l, "TAG");
                d.servico = db::text(l, "SERVICO");
                d.temperatura = numeroDe(l, "TEMPERATURA_OPERACAO");
                d.vazao = numeroDe(l, "VAZAO_NOMINAL");
                d.altura = numeroDe(l, "ALTURA_MANOMETRICA_TOTAL");
                // Only data sheets of type "H" go through horizontal(); the rest keep an empty
                // model and size.
                if (db::text(l, "TIPO_DATASHEET") == QLatin1String("H"))
                    horizontal(d, db, l, numero, versao, item);
                // The defaults hold for every line, also for those without a driver row: power 0,
                // maker "WEG", execution "STANDARD".
                if (d.motorPot.isEmpty())
                    d.motorPot = QStringLiteral("0");
                if (d.motorFabric.isEmpty())
                    d.motorFabric = QStringLiteral("WEG");
                // For OXRAGOLT the execution is replaced even when the driver's make gave one:
                // "WEG/PROV.EXPL." goes out as "WEG" and "STANDARD".
                if (d.motorFornec.isEmpty() || d.modelo == QLatin1String("OXRAGOLT"))
                    d.motorFornec = QStringLiteral("STANDARD");
                linhas.emplace_back(item, d);
            }
        }

        etapa = QStringLiteral("abertura da transação no banco de desenhos");
        // Opened only after all reading is done, so an error in the proposal data comes before
        // anything is written. The lines share this transaction and are committed together.
        db::Transaction t(desenhos);
        etapa = QStringLiteral("criação da tabela PROPOSTAS");
        // Needed here as well, since a caller may pass a connection that did not come from
        // abreBancoDesenhos().
        criaTabelaDesenhos(desenhos);

        QStringList sets;
        for (const QString& c : colunasDesenhos())
            sets << c + QStringLiteral(" = ?");
        const QString update = QStringLiteral("UPDATE PROPOSTAS SET %1 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                                   .arg(sets.join(QStringLiteral(", ")));
        for (const auto& [item, d] : linhas) {
            etapa = QStringLiteral("gravação da linha %1").arg(item);
            // A line not there yet is first inserted with its key alone, so that the same UPDATE
            // then fills new and existing rows. The key columns are the only ones declared NOT
            // NULL, which makes such a bare row possible.
            if (db::scalar(desenhos,
                           QStringLiteral("SELECT COUNT(*) FROM PROPOSTAS WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                           {numero, item})
                    .toInt() == 0)
                db::exec(desenhos, QStringLiteral("INSERT INTO PROPOSTAS (NUM_PROPOSTA, LINHA_PROPOSTA) VALUES (?, ?)"),
                         {numero, item});
            // The number and the item go last, matching the two placeholders in the WHERE after
            // those of the SET list.
            QVariantList valores = d.valores();
            valores << numero << item;
            db::exec(desenhos, update, valores);
        }
        etapa = QStringLiteral("confirmação da transação");
        t.commit();

        ResultadoExportacao r;
        r.linhas = static_cast<int>(linhas.size());
        // The scratch proposal and an export without lines return an empty message; the line count
        // is given in any case.
        if (numero != propostas::kNumProjeto && r.linhas > 0)
            r.mensagem = QStringLiteral("%1 linha(s) exportada(s).").arg(r.linhas);
        return r;
    } catch (const db::DbError& e) {
        // The three-argument arg replaces all markers in one pass, so the "%1" given as third
        // value survives as a placeholder in the pattern handed to noPasso.
        throw e.noPasso(Mensagem(QStringLiteral("%1 (%2): %3").arg(falhou, etapa, QStringLiteral("%1"))));
    }
}

ResultadoExportacao ExportaDadosZUDI(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    // The drawings database is opened while the arguments are evaluated, outside the other
    // overload's try block, so a failure to open it arrives with its own message and without a
    // step.
    return ExportaDadosZUDI(db, abreBancoDesenhos(), numero, versao);
}

} // namespace vortiga
