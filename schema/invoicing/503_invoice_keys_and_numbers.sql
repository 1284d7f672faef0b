-- The key of a new outgoing invoice, and the reservation of invoice numbers
-- per company and series.
SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_NOTASAIDA
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_NOTASAIDA, 1);
END^

SET TERM ; ^

CREATE TABLE NOTASAIDA_SEQUENCIA (
    CECODEMP   VARCHAR(4) NOT NULL,
    SQ_SERIE   VARCHAR(4) NOT NULL,
    SQ_NUMERO  INTEGER NOT NULL,
    SQ_STATUS  VARCHAR(1),
    CONSTRAINT PK_NOTASAIDA_SEQUENCIA PRIMARY KEY (CECODEMP, SQ_SERIE, SQ_NUMERO)
);

SET TERM ^ ;

-- RNUMERO is the number when it is already taken in the company and series
-- (reserved before, or carried by a stored invoice that is not cancelled),
-- and 0 when this call reserved it. The reservation is the primary key's
-- insert, so two workstations asking for one number at once cannot both get
-- it: the second waits for the first and then finds the key taken.
CREATE PROCEDURE SP_NOTASAIDA_SEQUENCIA (
    PCECODEMP   VARCHAR(4),
    PSERIE      VARCHAR(4),
    PNF_NUMERO  INTEGER,
    PNF_STATUS  VARCHAR(1))
RETURNS (RNUMERO INTEGER)
AS
BEGIN
    RNUMERO = 0;
    IF (EXISTS (SELECT 1 FROM NOTASAIDA
                WHERE CECODEMP = :PCECODEMP AND COALESCE(NF_SERIE, '') = COALESCE(:PSERIE, '')
                  AND NF_NUMERO = :PNF_NUMERO AND COALESCE(NF_STATUS, '') <> '2')) THEN
    BEGIN
        RNUMERO = PNF_NUMERO;
        EXIT;
    END
    BEGIN
        INSERT INTO NOTASAIDA_SEQUENCIA (CECODEMP, SQ_SERIE, SQ_NUMERO, SQ_STATUS)
        VALUES (:PCECODEMP, COALESCE(:PSERIE, ''), :PNF_NUMERO, :PNF_STATUS);
        WHEN GDSCODE unique_key_violation DO
            RNUMERO = PNF_NUMERO;
    END
END^

SET TERM ; ^
