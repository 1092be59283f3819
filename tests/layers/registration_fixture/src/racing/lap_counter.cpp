// A folder whose list forgot one of its components.
VELKARO_COMPONENT(lap_counter);
VELKARO_COMPONENT(finish_line);
