// Schema version 3: the proposal, line, client, contact, coordinator and sales-division tables, and their demo rows.
#include "db/Migracoes.h"
#include "db/Sql.h"
#include "session/Relogio.h"

#include <QDate>

namespace vortiga::db {

// Runs a fixed list of DDL statements, then fills the new tables with positional INSERTs fed from
// constant arrays. migracao3Propostas drives the run: the tables first, then one unit standard if
// its row is absent, then the demo rows, whose dates are counted back from a single reading of
// today. The tables declare no foreign keys: client names, contact names, staff codes and division
// codes tie the rows together as plain text, so the arrays must agree with one another by hand.
static QStringList ddlPropostas()
{
    // Replaces every %1 in the two long CREATE TABLE texts: a single arg() call fills all
    // occurrences of the same marker. A literal percent sign followed by a digit must therefore
    // not be written into those texts.
    const QString N = QStringLiteral("DOUBLE PRECISION");
    // The list is meant to run from front to back, since the index on PROPOSTA needs its table
    // first. The statements have no IF NOT EXISTS, so the database refuses them when a table of
    // that name is already there. With no foreign keys declared, the tables themselves could be
    // created in a different order.
    return {
        // One row per version of a proposal. VERSAO_PROPOSTA holds two characters, so that versions
        // written with a leading zero ("01") are kept as they are.
        QStringLiteral(
            "CREATE TABLE PROPOSTA (NUM_PROPOSTA VARCHAR(11) NOT NULL, VERSAO_PROPOSTA VARCHAR(2) NOT NULL, "
            "DATA_CONSULTA DATE, NOME_PROJETO VARCHAR(30), DATA_VENCIMENTO DATE, DATA_PROPOSTA DATE, "
            "CARGO_CONTATO VARCHAR(15), NUM_SOLICITACAO_CLIENTE VARCHAR(20), STATUS VARCHAR(2), QUANTIDADE_ITENS %1, "
            "VALOR_TOTAL_PROPOSTA %1, VALOR_ABERTO %1, VALOR_CANCELADO %1, VALOR_PERDIDO %1, "
            "MOTIVO_PERDA_CANCELAMENTO VARCHAR(2), COD_ORCAMENTISTA VARCHAR(4), UF_PROJETO VARCHAR(2), "
            "CIDADE_PROJETO VARCHAR(20), COMENTARIOS_PROPOSTA TEXT, PERCENTO_EMBALAGEM %1, PERCENTO_FRETE %1, "
            "PERCENTO_ENCARGOS_FINAN %1, PERCENTO_COMISSAO %1, PERCENTO_OUTROS %1, COD_COORDENADOR VARCHAR(4), "
            "NOME_FANTASIA VARCHAR(20), CONTATO VARCHAR(30), DEPTO VARCHAR(20), CLASSE_PROPOSTA VARCHAR(1), "
            "NOME_PADRAO_UNITARIO VARCHAR(10), MOEDA VARCHAR(7), QTD_BOMBAS_PROPOSTA %1, VALOR_GANHO %1, "
            "QTD_BOMBAS_ABERTO %1, QTD_BOMBAS_CANCELADO %1, QTD_BOMBAS_PERDIDO %1, QTD_BOMBAS_GANHO %1, "
            "VALOR_TOTAL_SOBRESSALENTES %1, VALOR_TOTAL_ALTERNATIVA %1, VALOR_DESCONTO %1, "
            "VALOR_TOTAL_SOBRESS_ALTERN %1, PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA))")
            .arg(N),
        QStringLiteral("CREATE INDEX PROPOSTA_STATUS ON PROPOSTA (STATUS, NUM_PROPOSTA)"),
        // One row per line of a proposal: the 67 exchanged columns in their order, then the line's date.
        QStringLiteral(
            "CREATE TABLE LINHA_PROPOSTA (NUM_PROPOSTA VARCHAR(11) NOT NULL, VERSAO_PROPOSTA VARCHAR(2) NOT NULL, "
            "LINHA_PROPOSTA INTEGER NOT NULL, TAG VARCHAR(30), COMB_MATLS VARCHAR(10), QTD_BOMBAS INTEGER, "
            "BOMBA_COD_SYMIX VARCHAR(20), TIPO_SELECAO VARCHAR(1), FREQUENCIA VARCHAR(2), SERVICO VARCHAR(60), "
            "LIQUIDO_BOMBEAR VARCHAR(60), TEMPERATURA_OPERACAO %1, PESO_ESPECIFICO %1, VISCOSIDADE_UNIDADE VARCHAR(3), "
            "VISCOSIDADE %1, VAZAO_NOMINAL %1, ALTURA_MANOMETRICA_TOTAL %1, PRESSAO_SUCCAO %1, PRESSAO_DESCARGA %1, "
            "NPSH_DISPONIVEL %1, ROTACAO_NOMINAL %1, SOLIDO_SUSPENSAO %1, TIPO_DATASHEET VARCHAR(1), "
            "PERDA_COLUNA_CRIVO %1, VALOR_UNITARIO %1, BOMBA_PERC_DESC %1, BOMBA_FATOR %1, NPSH_REQUERIDO %1, "
            "RENDIMENTO_NOMINAL %1, POTENCIA_ABSORVIDA_NOMINAL %1, MOTOR_RECOMENDADO %1, AMT_SHUTOFF %1, "
            "VAZAO_MINIMA_CONTINUA %1, DENSIDADE %1, ROTACAO_CURVA %1, VALOR_UNIT_LIN_PROPOSTA %1, "
            "FQ %1, FR %1, FH1 %1, FH2 %1, FH3 %1, FH4 %1, QC %1, HC %1, "
            "OBS1 VARCHAR(255), OBS2 VARCHAR(255), OBS3 VARCHAR(255), OBS4 VARCHAR(255), OBS5 VARCHAR(255), "
            "OBS6 VARCHAR(255), OBS7 VARCHAR(255), OBS8 VARCHAR(255), OBS9 VARCHAR(255), OBS10 VARCHAR(255), "
            "MODELO VARCHAR(20), TAMANHO VARCHAR(15), LINHA_VINCULO VARCHAR(10), TIPO_ASSOCIACAO VARCHAR(1), "
            "QTD_ASSOC %1, FATOR_ICMS %1, TIPO_LINHA_PROPOSTA VARCHAR(1), STATUS_LINHA_PROPOSTA VARCHAR(2), "
            "LINHA_REF_ALTERN INTEGER, VALOR_ARREDONDAMENTO %1, ROSCADA_FLANGEADA VARCHAR(1), "
            "POTENCIA_FINAL_CURVA %1, SENTIDO_ROTACAO VARCHAR(1), DATA_LINHA DATE, "
            "PRIMARY KEY (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA))")
            .arg(N),
        QStringLiteral(
            "CREATE TABLE CLIENTES (NOME_FANTASIA VARCHAR(20) NOT NULL PRIMARY KEY, RAZAO_SOCIAL VARCHAR(40), "
            "ENDERECO1 VARCHAR(40), ENDERECO2 VARCHAR(40), CEP VARCHAR(10), MUNICIPIO VARCHAR(20), UF VARCHAR(2), "
            "PAIS VARCHAR(15), SEGMENTO_MERCADO VARCHAR(4), FONE VARCHAR(18), FAX VARCHAR(18), "
            "INSCRITO_NO_ESTADO VARCHAR(1), COD_CLIENTE VARCHAR(7))"),
        QStringLiteral(
            "CREATE TABLE CONTATO (NOME_FANTASIA VARCHAR(20) NOT NULL, CONTATO VARCHAR(30) NOT NULL, "
            "DEPTO VARCHAR(20) NOT NULL, CARGO VARCHAR(30), FONE VARCHAR(18), FAX VARCHAR(18), EMAIL VARCHAR(40), "
            "DATA_NASCIMENTO DATE, TIPO_BRINDE VARCHAR(10), ULTIMA_VISITA DATE, COORDENADOR1 VARCHAR(4), "
            "COORDENADOR2 VARCHAR(4), COORDENADOR3 VARCHAR(4), PRIMARY KEY (NOME_FANTASIA, CONTATO, DEPTO))"),
        QStringLiteral(
            "CREATE TABLE COORDENADOR (COD_COORDENADOR VARCHAR(10) NOT NULL PRIMARY KEY, NOME VARCHAR(20), "
            "SOBRENOME VARCHAR(20), COORDEN_ORCAMEN VARCHAR(1), COD_DIV_VENDAS VARCHAR(3), CARGO VARCHAR(30), "
            "FONE VARCHAR(18), EMAIL VARCHAR(40))"),
        QStringLiteral(
            "CREATE TABLE DIV_VENDAS (ANO INTEGER NOT NULL, COD_DIV_VENDAS VARCHAR(3) NOT NULL, DIV_VENDAS VARCHAR(40), "
            "INICIO_NUM_PROPOSTA INTEGER, ULTIMO_NUM_PROPOSTA INTEGER, GERENTE VARCHAR(41), CARGO VARCHAR(30), "
            "EMAIL VARCHAR(40), PRIMARY KEY (ANO, COD_DIV_VENDAS))"),
    };
}

// Demo rows: the sales staff under the built-in user's code "1", two divisions of this year,
// clients with their contacts, and proposals of several statuses, coordinators and estimators.
static void cargaDemo(const QSqlDatabase& db)
{
    // Read once and reused for the division year, the number prefix and the proposal dates, so
    // that a run passing midnight cannot mix two days, or two years, in the same demo data.
    const QDate hoje = relogio::hoje();
    const int ano = hoje.year();

    // Values are bound by position: the list given to exec() must follow this column order, and a
    // column added here needs its placeholder and its value at the same place.
    const QString insCoord = QStringLiteral(
        "INSERT INTO COORDENADOR (COD_COORDENADOR, NOME, SOBRENOME, COORDEN_ORCAMEN, COD_DIV_VENDAS, CARGO, FONE, EMAIL) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    struct Pessoa {
        const char *cod, *nome, *sobrenome, *tipo, *div, *cargo, *fone, *email;
    };
    // The codes are repeated as text in contatos and propostas below, so a changed code must be
    // changed there too. COORDENADOR accepts ten characters, but PROPOSTA and CONTATO keep
    // coordinator and estimator codes in VARCHAR(4), a length that PostgreSQL enforces and SQLite
    // does not; the longest codes here, such as "1011", just fit.
    const Pessoa pessoas[] = {
        {"1", "Vortiga", "Projetista", "A", "SE", "Administrador", "+55 11 4000-1200", "projetos@wqb.example"},
        {"10", "Renata", "Albuquerque", "G", "SE", "Gerente de Vendas", "+55 11 4000-1210", "renata@wqb.example"},
        {"101", "Otávio", "Mendes", "C", "SE", "Coordenador de Vendas", "+55 11 4000-1211", "otavio@wqb.example"},
        {"102", "Lúcia", "Ferraz", "C", "SE", "Coordenadora de Vendas", "+55 11 4000-1212", "lucia@wqb.example"},
        {"1011", "Caio", "Bastos", "O", "SE", "Orçamentista", "+55 11 4000-1221", "caio@wqb.example"},
        {"1012", "Helena", "Prado", "O", "SE", "Orçamentista", "+55 11 4000-1222", "helena@wqb.example"},
        {"11", "Jorge", "Sampaio", "G", "NE", "Gerente de Vendas", "+55 81 3000-1100", "jorge@wqb.example"},
        {"111", "Marta", "Queiroz", "C", "NE", "Coordenadora de Vendas", "+55 81 3000-1111", "marta@wqb.example"},
        {"1111", "Diego", "Lins", "O", "NE", "Orçamentista", "+55 81 3000-1121", "diego@wqb.example"},
    };
    // fromUtf8 is needed because several of these literals hold accented letters; read as Latin-1,
    // each accented letter would turn into two wrong characters.
    for (const Pessoa& p : pessoas)
        exec(db, insCoord,
             {QString::fromUtf8(p.cod), QString::fromUtf8(p.nome), QString::fromUtf8(p.sobrenome),
              QString::fromUtf8(p.tipo), QString::fromUtf8(p.div), QString::fromUtf8(p.cargo), QString::fromUtf8(p.fone),
              QString::fromUtf8(p.email)});

    // Proposals of this month: last digit of the year, month, division, five-digit counter.
    const QString prefixo = QString::number(ano % 10) + QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0'));
    // In March of a year ending in 6 the prefix is "603", so numero("SE", 1) gives "603SE00001",
    // ten characters for a column of eleven. The width of five is a minimum: a counter of 100000
    // would take six digits and fill the column. The lambda holds prefixo by reference and must
    // not outlive this function.
    auto numero = [&prefixo](const char* div, int contador) {
        return prefixo + QLatin1String(div) + QStringLiteral("%1").arg(contador, 5, 10, QLatin1Char('0'));
    };

    // The key is (ANO, COD_DIV_VENDAS), so a division has a separate row, with its own pair of
    // counters, for each year. The rows below cover just the year in which the migration runs.
    const QString insDiv = QStringLiteral(
        "INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, ULTIMO_NUM_PROPOSTA, GERENTE, "
        "CARGO, EMAIL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // ULTIMO_NUM_PROPOSTA is written as a constant, one above the highest counter used in
    // propostas: 6 against SE's 5, and 3 against NE's 2 in the next row. It is not computed from
    // that array, so a demo proposal added there needs this number moved as well. The manager's
    // name is also a copied text, not a staff code.
    exec(db, insDiv, {ano, QStringLiteral("SE"), QStringLiteral("DIVISÃO SUDESTE"), 1, 6,
                      QStringLiteral("Renata Albuquerque"), QStringLiteral("Gerente de Vendas"),
                      QStringLiteral("renata@wqb.example")});
    exec(db, insDiv, {ano, QStringLiteral("NE"), QStringLiteral("DIVISÃO NORDESTE"), 1, 3,
                      QStringLiteral("Jorge Sampaio"), QStringLiteral("Gerente de Vendas"),
                      QStringLiteral("jorge@wqb.example")});

    // The thirteen columns take nine values from Cliente; the other four are the same for each
    // demo client: a null second address line and fax, the country and the INSCRITO_NO_ESTADO flag
    // "S".
    const QString insCliente = QStringLiteral(
        "INSERT INTO CLIENTES (NOME_FANTASIA, RAZAO_SOCIAL, ENDERECO1, ENDERECO2, CEP, MUNICIPIO, UF, PAIS, "
        "SEGMENTO_MERCADO, FONE, FAX, INSCRITO_NO_ESTADO, COD_CLIENTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct Cliente {
        const char *nome, *razao, *end, *cep, *mun, *uf, *seg, *fone, *cod;
    };
    // The first field is the primary key of CLIENTES and is repeated letter for letter in contatos
    // and propostas. Nothing in the schema checks the match, so a renamed client would leave its
    // contacts and proposals pointing at no row.
    const Cliente clientes[] = {
        {"AGUAS DO VALE", "Águas do Vale Saneamento S.A.", "Av. do Rio, 500", "12200-000", "São José", "SP", "W-AP",
         "+55 12 3900-0500", "C000101"},
        {"PETROQUIMA", "Petroquima Indústria Química Ltda.", "Rod. do Polo, km 12", "42800-000", "Camaçari", "BA",
         "E-PQ", "+55 71 3600-1200", "C000102"},
        {"USINA SERRANA", "Usina Serrana de Açúcar e Álcool S.A.", "Estrada da Usina, s/n", "14000-000",
         "Ribeirão Preto", "SP", "E-AL", "+55 16 3500-7000", "C000103"},
    };
    for (const Cliente& c : clientes)
        exec(db, insCliente,
             {QString::fromUtf8(c.nome), QString::fromUtf8(c.razao), QString::fromUtf8(c.end), QString(),
              QString::fromUtf8(c.cep), QString::fromUtf8(c.mun), QString::fromUtf8(c.uf), QStringLiteral("BRASIL"),
              QString::fromUtf8(c.seg), QString::fromUtf8(c.fone), QString(), QStringLiteral("S"),
              QString::fromUtf8(c.cod)});

    const QString insContato = QStringLiteral(
        "INSERT INTO CONTATO (NOME_FANTASIA, CONTATO, DEPTO, CARGO, FONE, FAX, EMAIL, DATA_NASCIMENTO, TIPO_BRINDE, "
        "ULTIMA_VISITA, COORDENADOR1, COORDENADOR2, COORDENADOR3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // One coord field feeds all three coordinator columns of CONTATO, so a demo contact has the
    // same coordinator three times.
    struct Contato {
        const char *cliente, *nome, *depto, *cargo, *fone, *email, *coord;
    };
    // The key joins client, contact and department, which lets one client have several contacts.
    // In propostas each row repeats one of these triples exactly, and its coordinator is the one
    // given here for that client, such as "102" for USINA SERRANA.
    const Contato contatos[] = {
        {"AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "Engenheiro", "+55 12 3900-0510", "paulo@aguas.example", "101"},
        {"AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "Compradora", "+55 12 3900-0520", "silvia@aguas.example", "101"},
        {"PETROQUIMA", "Ricardo Tavares", "SUPRIMENTOS", "Comprador", "+55 71 3600-1210", "ricardo@pq.example", "111"},
        {"USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Gerente", "+55 16 3500-7010", "beatriz@serrana.example", "102"},
    };
    // A fixed filler date, bound below both as the birth date and as the last visit.
    const QDate nascimento(2001, 1, 1);
    for (const Contato& c : contatos) {
        const QString coord = QString::fromUtf8(c.coord);
        exec(db, insContato,
             {QString::fromUtf8(c.cliente), QString::fromUtf8(c.nome), QString::fromUtf8(c.depto),
              QString::fromUtf8(c.cargo), QString::fromUtf8(c.fone), QString(), QString::fromUtf8(c.email), nascimento,
              QStringLiteral("X"), nascimento, coord, coord, coord});
    }

    // The columns left out, among them the totals, the pump counts by status and the comments,
    // have no default and so stay NULL. cargaDemo adds no rows to LINHA_PROPOSTA: QUANTIDADE_ITENS
    // comes from the itens field and not from counted lines.
    const QString insProposta = QStringLiteral(
        "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, NOME_PROJETO, DATA_VENCIMENTO, "
        "DATA_PROPOSTA, CARGO_CONTATO, NUM_SOLICITACAO_CLIENTE, STATUS, QUANTIDADE_ITENS, MOTIVO_PERDA_CANCELAMENTO, "
        "COD_ORCAMENTISTA, UF_PROJETO, CIDADE_PROJETO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, "
        "PERCENTO_COMISSAO, PERCENTO_OUTROS, COD_COORDENADOR, NOME_FANTASIA, CONTATO, DEPTO, CLASSE_PROPOSTA, "
        "NOME_PADRAO_UNITARIO, MOEDA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct Proposta {
        const char* div;
        int contador;
        const char *versao, *status, *motivo, *orcamentista, *coordenador, *cliente, *contato, *depto, *projeto,
            *referencia, *classe;
        int itens;
        int diasConsulta; // days before today
        bool emitida;     // has an issue date
    };
    // Number and version form the primary key, so a division's counter may repeat only with
    // another version. The versions "0" and "01" show both forms the column holds. The rows keep
    // two pairings that no code checks: emitida is true exactly where the status is "EM", and a
    // reason is given only with "DE".
    const Proposta propostas[] = {
        {"SE", 1, "0", "RE", "", "1011", "101", "AGUAS DO VALE", "Paulo Rezende", "ENGENHARIA", "ETA Vale Norte",
         "RFQ-2201", "R", 3, 20, false},
        {"SE", 2, "01", "RE", "", "1012", "101", "AGUAS DO VALE", "Sílvia Moraes", "COMPRAS", "Elevatória Centro",
         "RFQ-2202", "C", 2, 18, false},
        {"SE", 3, "0", "EM", "", "1011", "102", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Caldeira 3",
         "US-0450", "C", 1, 15, true},
        {"SE", 4, "0", "DE", "01", "1012", "102", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Destilaria",
         "US-0451", "E", 4, 12, false},
        {"SE", 5, "0", "RE", "", "1012", "102", "USINA SERRANA", "Beatriz Campos", "MANUTENÇÃO", "Moenda",
         "US-0452", "P", 2, 6, false},
        {"NE", 1, "0", "RE", "", "1111", "111", "PETROQUIMA", "Ricardo Tavares", "SUPRIMENTOS", "Unidade de Cloro",
         "PQ-7781", "R", 5, 10, false},
        {"NE", 2, "01", "EM", "", "1111", "111", "PETROQUIMA", "Ricardo Tavares", "SUPRIMENTOS", "Torre de Resfriamento",
         "PQ-7790", "R", 2, 8, true},
    };
    for (const Proposta& p : propostas) {
        // The other dates hang on this one. The first row, 20 days back, expires 30 days after its
        // enquiry, which is 10 days from today. The third, 15 days back and issued, gets its issue
        // date 5 days after the enquiry, 10 days ago. An issued row with diasConsulta below 5
        // would be dated in the future.
        const QDate consulta = hoje.addDays(-p.diasConsulta);
        // A proposal not issued binds a null QVariant that still carries the date type, so the
        // column gets NULL and not an invalid date. Both arms of the conditional are written as
        // QVariant to give them a common type. itens is cast because its column is DOUBLE
        // PRECISION.
        exec(db, insProposta,
             {numero(p.div, p.contador), QString::fromUtf8(p.versao), consulta, QString::fromUtf8(p.projeto),
              consulta.addDays(30), p.emitida ? QVariant(consulta.addDays(5)) : QVariant(QMetaType(QMetaType::QDate)),
              QString(), QString::fromUtf8(p.referencia), QString::fromUtf8(p.status), static_cast<double>(p.itens),
              QString::fromUtf8(p.motivo), QString::fromUtf8(p.orcamentista), QStringLiteral("SP"), QString(), 0.0, 0.0,
              0.0, 0.0, 0.0, QString::fromUtf8(p.coordenador), QString::fromUtf8(p.cliente), QString::fromUtf8(p.contato),
              QString::fromUtf8(p.depto), QString::fromUtf8(p.classe), QStringLiteral("SI"), QStringLiteral("R$")});
    }
}

// The maker's own unit standard, which the designer's scratch proposal names: the base units.
static void padraoDoFabricante(const QSqlDatabase& db)
{
    // PADROES_UNITARIOS is not among the tables created above, so it must exist before this
    // migration. A row already stored under this name is kept with whatever units and factors it
    // has.
    if (scalar(db, QStringLiteral("SELECT COUNT(*) FROM PADROES_UNITARIOS WHERE NOME_PADRAO_UNITARIO = ?"),
               {QStringLiteral("WQB-BR")})
            .toInt() > 0)
        return;
    // Seven unit names follow the standard's name, then eight factors written as 1, which leave a
    // value unchanged when multiplied or divided. The units are bound in the order flow, head,
    // pressure, power, viscosity, length, density; the factor columns stand in a different order
    // and include W_FATOR, which has no unit name beside it.
    exec(db,
         QStringLiteral("INSERT INTO PADROES_UNITARIOS (NOME_PADRAO_UNITARIO, Q_ORIGEM, H_ORIGEM, PR_ORIGEM, P_ORIGEM, "
                        "V_ORIGEM, L_ORIGEM, PE_ORIGEM, Q_FATOR, H_FATOR, L_FATOR, W_FATOR, V_FATOR, PR_FATOR, P_FATOR, "
                        "PE_FATOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, 1)"),
         {QStringLiteral("WQB-BR"), QStringLiteral("m³/h"), QStringLiteral("m"), QStringLiteral("kgf/cm²"),
          QStringLiteral("cv"), QStringLiteral("cSt"), QStringLiteral("m"), QStringLiteral("kgf/dm³")});
}

void migracao3Propostas(QSqlDatabase& db, const OpcoesCarga&)
{
    // Must come first, since cargaDemo writes into these tables. padraoDoFabricante touches none
    // of them, and the demo proposals name the standard "SI" instead of the one it adds, so those
    // two calls do not depend on each other. The load options are left unnamed: the demo rows are
    // written whatever they say.
    executaTodos(db, ddlPropostas());
    padraoDoFabricante(db);
    cargaDemo(db);
}

} // namespace vortiga::db
